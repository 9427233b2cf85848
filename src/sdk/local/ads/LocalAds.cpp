/*
 * Sets up the local ad services from one services file: component types, three SDK interfaces and
 * two Java singletons. It has to run before the file's RejectUnknownKeys, since the services take
 * their keys here.
 */
#include "sdk/local/ads/LocalAds.h"

#include "engine/assets/Types.h"
#include "sdk/Sdk.h"
#include "sdk/local/ads/ConsentForm.h"
#include "sdk/local/ads/FullScreenCard.h"
#include "sdk/local/ads/LocalAdNetwork.h"
#include "sdk/local/ads/LocalConsent.h"
#include "sdk/local/ads/LocalMediation.h"
#include "sdk/local/ads/LocalNativeAds.h"

namespace {

template <class T>
void DefineSingleton(ServicesFile& file, LocalJavaBridge& java) {
    // Made once, outside the lambda, so every getInstance call hands out this same instance.
    const JavaObject instance(std::make_shared<T>(file));
    java.DefineClass(T::ClassName).Define("getInstance", [instance](const JavaArguments&) { return instance; });
}

}  // namespace

void InstallLocalAds(ServicesFile& file, LocalJavaBridge& java) {
    Types::Register<ConsentForm, FullScreenCard>();
    Sdk::Install<AdMediation, LocalMediation>(file);
    Sdk::Install<AdNetwork, LocalAdNetwork>(file);
    Sdk::Install<UserConsent, LocalConsent>(file);
    DefineSingleton<LocalNativeOverlay>(file, java);
    DefineSingleton<LocalNativeFullScreen>(file, java);
}
