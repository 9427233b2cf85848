#pragma once

class LocalJavaBridge;
class ServicesFile;

// Installs the two ad networks and the consent SDK, and puts the two native-ad components on the Java side.
void InstallLocalAds(ServicesFile& file, LocalJavaBridge& java);
