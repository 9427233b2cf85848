/*
 * Answers Java calls from tables: an object or class is a map of functions and a map of fields,
 * filled by chained calls, and a name found in neither goes on to the base class. The bridge keeps
 * the classes by name and gives them out only on Android, holding back those that the services
 * file lists as missing.
 */
#include "sdk/local/java/LocalJavaBridge.h"

#include "sdk/local/ServicesFile.h"
#include "sdk/local/java/LocalVibrator.h"

LocalJavaObject& LocalJavaObject::Define(const std::string& name, Method method) {
    methods[name] = std::move(method);
    return *this;
}

LocalJavaObject& LocalJavaObject::DefineVoid(const std::string& name, VoidMethod method) {
    // A Java call has to give a value, so a void method is wrapped to give an empty one.
    return Define(name, [method = std::move(method)](const JavaArguments& arguments) {
        method(arguments);
        return JavaValue();
    });
}

LocalJavaObject& LocalJavaObject::Set(const std::string& field, JavaValue value) {
    fields[field] = std::move(value);
    return *this;
}

JavaValue LocalJavaObject::Call(const std::string& method, const JavaArguments& arguments) {
    const auto found = methods.find(method);
    return found == methods.end() ? JavaPeer::Call(method, arguments) : found->second(arguments);
}

JavaValue LocalJavaObject::Get(const std::string& field) {
    const auto found = fields.find(field);
    return found == fields.end() ? JavaPeer::Get(field) : found->second;
}

LocalJavaBridge::LocalJavaBridge(ServicesFile& file)
    : missingClasses(file.Get("java.missing_classes", std::vector<std::string>())) {}

LocalJavaObject& LocalJavaBridge::DefineClass(const std::string& name) {
    const auto type = std::make_shared<LocalJavaObject>();
    // Defining a name again replaces its object, so a reference from an earlier definition must
    // not be used after that.
    classes[name] = JavaObject(type);
    return *type;
}

JavaObject LocalJavaBridge::FindClass(const std::string& name) {
    if (!Java::IsAndroid()) throw JavaError("There is no Java on this platform: " + name);
    const auto found = classes.find(name);
    // A class listed as missing fails with the same error as one that was never defined.
    if (found == classes.end() || std::ranges::count(missingClasses, name) > 0) {
        throw JavaError("java.lang.ClassNotFoundException: " + name);
    }
    return found->second;
}

JavaObject LocalJavaBridge::NewVibrator() { return JavaObject(std::make_shared<LocalVibrator>()); }
