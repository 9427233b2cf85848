#pragma once

#include <string>

#include "engine/core/Component.h"

// The operations of a saved part.
class IGameData {
public:
    virtual void Initiate() = 0;
    // Makes the record of a first run.
    virtual void NewData() = 0;
    virtual void UpdateData() = 0;
    virtual void Delete() = 0;
    virtual void SaveData() = 0;
    virtual void LoadData() = 0;
    virtual bool HasData() const = 0;
    virtual bool HasUpdateData() const = 0;
    virtual Routine ProcessData() = 0;
    // The key that the record is stored under.
    virtual std::string GetName() const = 0;

protected:
    ~IGameData() = default;
};

// The base of a saved part: a component that holds one record, stored under the name of the part's type.
class GameData : public Component, public IGameData {
public:
    void Initiate() override {}
    void NewData() override {}
    void UpdateData() override {}
    void Delete() override {}
    void SaveData() override {}
    void LoadData() override {}
    bool HasData() const override;
    bool HasUpdateData() const override { return false; }
    Routine ProcessData() override;
    std::string GetName() const override;
};
