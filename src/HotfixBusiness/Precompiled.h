// The lower layers' headers that most of the game's files need. Files still include what they use.
// Nothing of the game itself belongs here: a change to any of these headers compiles the whole module anew.
#pragma once

#include "Engine/Assets/ComponentAutoBindTool.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/ClassRegistry.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RecyclingView.h"
#include "HotfixBusiness/LanguageKey.h"
#include "HotfixCommon/Config/Tables.h"
#include "HotfixFramework.Runtime/GameEntry.h"
#include "Main.Runtime/Widgets/UIButtonSuper.h"
#include "Messages/Mid.pb.h"
#include "Messages/game/HallItemMessage.pb.h"
