/*
 * Registers the services' types with the engine's type registry, so that content can refer to
 * them. The calls are grouped by topic, and the ad types come through RegisterAdTypes, which keeps
 * their list beside their own code. A new service type needs both its include and a place in one
 * of these lists.
 */
#include "services/ServicesTypes.h"

#include "engine/assets/Types.h"
#include "services/ads/AdTypes.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/FirebaseInitialize.h"
#include "services/attribution/AppsFlyerManager.h"
#include "services/attribution/AttributionManager.h"
#include "services/notifications/NotificationHelper.h"
#include "services/notifications/NotificationManager.h"
#include "services/offline/PanelNoInternet.h"
#include "services/rating/ButtonScale.h"
#include "services/rating/InAppReview.h"
#include "services/rating/PanelRating.h"
#include "services/rating/RateManager.h"
#include "services/rating/TrelkRate.h"
#include "services/remote/RemoteConfigControl.h"
#include "services/remote/RemoteVariableInfo.h"
#include "services/social/FacebookManager.h"
#include "services/update/InAppUpdateManager.h"

void RegisterServicesTypes() {
    Types::Register<FirebaseInitialize, AnalyticsManager, RemoteConfigControl, RemoteVariableInfoSO>();
    Types::Register<AppsFlyerManager, AttributionManager, FacebookManager>();
    Types::Register<NotificationConfig, NotificationHelper, NotificationManager>();
    Types::Register<InAppUpdateManager, PanelNoInternet>();
    Types::Register<Trelk::Rate::RateManager, Trelk::Rate::ButtonScale, PanelRating, InAppReview, TrelkRate>();
    // Reached through this call alone here, so whoever runs RegisterServicesTypes need not
    // register the ad types too.
    RegisterAdTypes();
}
