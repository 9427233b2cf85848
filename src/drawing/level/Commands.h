#pragma once

// A step of a level that can be taken back.
class ICommand {
public:
    virtual ~ICommand() = default;
    virtual void Execute() = 0;
};

class IDrawHandle {
public:
    virtual void Undo(int index) = 0;

protected:
    ~IDrawHandle() = default;
};

class IPaintHandle {
public:
    virtual void Undo(int index) = 0;

protected:
    ~IPaintHandle() = default;
};

// Takes back a stroke. The handle is a part of the level that keeps the command, so it lives as long.
class DrawCommmand final : public ICommand {
public:
    DrawCommmand(int index, IDrawHandle& handle) : index(index), handle(handle) {}
    void Execute() override;

private:
    int index;
    IDrawHandle& handle;
};

// Takes back a colour area.
class PaintCommand final : public ICommand {
public:
    PaintCommand(int index, IPaintHandle& handle) : index(index), handle(handle) {}
    void Execute() override;

private:
    int index;
    IPaintHandle& handle;
};
