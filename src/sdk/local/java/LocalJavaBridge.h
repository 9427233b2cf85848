#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "sdk/Java.h"

class ServicesFile;

// A Java object or class played by a table of functions.
class LocalJavaObject : public JavaPeer {
public:
    using Method = std::function<JavaValue(const JavaArguments& arguments)>;
    using VoidMethod = std::function<void(const JavaArguments& arguments)>;

    LocalJavaObject& Define(const std::string& name, Method method);
    LocalJavaObject& DefineVoid(const std::string& name, VoidMethod method);
    LocalJavaObject& Set(const std::string& field, JavaValue value);

    JavaValue Call(const std::string& method, const JavaArguments& arguments) override;
    JavaValue Get(const std::string& field) override;

private:
    std::map<std::string, Method> methods;
    std::map<std::string, JavaValue> fields;
};

// Plays the Java side while the platform is Android.
class LocalJavaBridge : public JavaBridge {
public:
    explicit LocalJavaBridge(ServicesFile& file);

    // An empty class, for the caller to give its static calls, its static fields and `JavaPeer::Constructor`.
    LocalJavaObject& DefineClass(const std::string& name);

    JavaObject FindClass(const std::string& name) override;
    JavaObject NewVibrator() override;

private:
    std::map<std::string, JavaObject> classes;
    std::vector<std::string> missingClasses;
};
