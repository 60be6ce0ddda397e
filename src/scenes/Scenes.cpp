/*
 * Maps scene ids to display names and constructors through one constant table. Name lookup and
 * scene creation both search that table, and each has its own fallback for an id that isn't
 * listed. A new scene needs a row here, or it opens as the login scene.
 */
#include "scenes/Scenes.h"

#include "core/util/Log.h"
#include "devtools/AnimationScene.h"
#include "devtools/DebugScene.h"
#include "game/table/TableScene.h"
#include "ids/Text.h"
#include "minigames/flipcoin/FlipCoinScene.h"
#include "minigames/football/FootballBetScene.h"
#include "scenes/LoadingScene.h"
#include "scenes/lobby/GameLobbyScene.h"
#include "scenes/lobby/MainLobbyScene.h"
#include "scenes/login/LoginScene.h"
#include "scenes/profile/PersonalProfileScene.h"
#include "scenes/profile/PromoteAppScene.h"
#include "scenes/shop/ShopScene.h"
#include "scenes/vip/MailScene.h"
#include "scenes/vip/VIPScene.h"
#include "scenes/web/WebViewScene.h"
#include "social/friends/ChatScene.h"
#include "social/friends/FriendsScene.h"
#include "social/friends/NearbyScene.h"

namespace tolvy {
namespace {

// Gives scene constructors one common signature, so that the table can hold them as plain function
// pointers.
template <class Scene>
TScene* build()
{
    return make<Scene>();
}

// A row may leave out the builder, which is then null: the id has a name but no scene of its own.
struct Entry {
    SceneId id;
    Text name;
    TScene* (*build)() = nullptr;
};

// Search stops at the first row with a matching id, so an id should appear once. The order of the
// rows has no other effect. Register and Events have no builder: their names are shown, but
// creating them gives the login scene.
const Entry kScenes[] = {
    {SceneId::Loading, Text::LoadingSceneName, build<LoadingScene>},

    {SceneId::Login, Text::LoginSceneName, build<LoginScene>},
    {SceneId::Register, Text::RegisterSceneName},
    {SceneId::Events, Text::EventsSceneName},
    {SceneId::MainLobby, Text::MainLobbySceneName, build<MainLobbyScene>},
    {SceneId::GameLobby, Text::GameLobbySceneName, build<GameLobbyScene>},

    {SceneId::Table, Text::TableSceneName, build<TableScene>},

    {SceneId::Shop, Text::ShopSceneName, build<ShopScene>},
    {SceneId::Vip, Text::VipSceneName, build<VIPScene>},
    {SceneId::VipMail, Text::UnnamedScene, build<MailScene>},

    {SceneId::Profile, Text::ProfileSceneName, build<PersonalProfileScene>},
    {SceneId::Promotion, Text::PromotionSceneName, build<PromoteAppScene>},

    {SceneId::Friends, Text::FriendsSceneName, build<FriendsScene>},
    {SceneId::Chat, Text::ChatSceneName, build<ChatScene>},
    {SceneId::Nearby, Text::NearbySceneName, build<NearbyScene>},

    {SceneId::FlipCoin, Text::FlipCoinSceneName, build<FlipCoinScene>},
    {SceneId::FootballBet, Text::FootballSceneName, build<FootballBetScene>},

    {SceneId::WebView, Text::WebViewSceneName, build<WebViewScene>},
    {SceneId::AnimationPreview, Text::AnimationSceneName, build<AnimationScene>},
    {SceneId::Debug, Text::DebugSceneName, build<DebugScene>},
};

// When nothing matches, the search returns the end of the array, which must not be dereferenced.
// It is turned into null here so that callers have a simple test.
const Entry* find(SceneId id)
{
    const Entry* entry = std::ranges::find(kScenes, id, &Entry::id);
    return entry == std::end(kScenes) ? nullptr : entry;
}

} // namespace

std::string Scenes::getName(SceneId id)
{
    return R::text(find(id) ? find(id)->name : Text::UnnamedScene);
}

TScene* Scenes::create(SceneId id)
{
    debug("Scenes::create %s (%d)", getName(id), static_cast<int>(id));
    const Entry* entry = find(id);
    // Two cases fall through to login: an id without a row and a row without a builder. Register,
    // for example, is found, but its builder is null, so the last branch runs.
    return entry && entry->build ? entry->build() : build<LoginScene>();
}

} // namespace tolvy
