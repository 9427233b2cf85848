// The headers that most of the code includes leave the log's formatting out, so that a change to `Log.h`, or to fmt,
// rebuilds only the code that formats lines of the log. This file does not build once one of them lets it in.
#include "engine/assets/Content.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/host/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/storage/TemporaryFolder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "framework/MonoSingleton.h"
#include "framework/catalogues/ModeType.h"
#include "library/MonoSingleton.h"
#include "screens/manager/UIManager.h"
#include "services/Service.h"

#ifdef FMT_VERSION
#error "a header that most of the code includes brings in fmt: such a header logs through engine/core/LogLine.h"
#endif
