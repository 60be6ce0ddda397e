/*
 * Runs the client for widget tests: launches it with the fixture as scene factory, signs a player
 * in, and keeps one journal that gold changes and noted callbacks append to in the order they
 * happen.
 */
#include "ui/UiFixture.h"
#include "network/connection/Wallet.h"

#include "core/session/Global.h"
#include "network/data/account/LoginData.h"
#include "network/wire/BKEvent.h"

namespace tolvy {
namespace {

class EmptyScene : public TScene, public GlobalEvents {
public:
    EmptyScene(SceneId id, std::vector<std::string>& journal) : TScene(id), journal_(journal) {}

    void onGoldChanged(int64_t gold) override { journal_.push_back("gold " + std::to_string(gold)); }

protected:
    void initBackground(Node*) override { setBackground(Picture::SceneBackdrop); }

private:
    std::vector<std::string>& journal_;
};

} // namespace

UiFixture::UiFixture()
{
    // Virtual calls made during this constructor land in UiFixture, so a derived fixture's own
    // create() would not be used for a scene made here.
    app.launch(this);
    LoginData* login = LoginData::create();
    login->playerId = 7;
    login->playerName = "Lan";
    login->golds = 1000;
    login->vipLevel = 3;
    Wallet::signIn(login);
}

TScene* UiFixture::create(SceneId id)
{
    return make<EmptyScene>(id, journal);
}

Node* UiFixture::box(float width, float height)
{
    Node* node = Node::create();
    node->setContentSize({width, height});
    return node;
}

void UiFixture::goTo(SceneId id)
{
    scenes()->switchScene(id);
    app.waitForScene(id);
}

void UiFixture::queue(int code, const std::function<void(BufferWriter&)>& write)
{
    BufferWriter payload;
    if (write)
        write(payload);
    // The code is narrowed to one signed byte: 200 would go out as -56.
    NetworkHandlerDefault::enqueue(BKEvent::fromFrame(payload.getFrame(static_cast<int8_t>(code))));
}

void UiFixture::push(int code, const std::function<void(BufferWriter&)>& write)
{
    queue(code, write);
    app.step();
}

Callback UiFixture::note(const std::string& what)
{
    return [this, what] { journal.push_back(what); };
}

} // namespace tolvy
