// SDL's queue as the backends' sink: it must refuse what SDL's own drivers
// would not post.
#include "HeadlessVideo.h"
#include "QueuedEvents.h"
#include "SdlEventSink.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace {

// eventType is the type the post should produce; the disabled-type test switches exactly that type
// off.
struct PostCase {
    const char* name;
    Uint8 eventType;
    // Returns whether the sink reports the event as posted; each test checks this against the
    // queue.
    std::function<bool(SdlEventSink&)> post;
};

// Test names and failure messages show the case's name, not its bytes.
void PrintTo(const PostCase& value, std::ostream* out)
{
    *out << value.name;
}

SDL_keysym letterQ()
{
    SDL_keysym key{};
    key.sym = SDLK_q;
    key.scancode = 113;
    return key;
}

const PostCase posts[] = {
    {"KeyPress", SDL_KEYDOWN, [](SdlEventSink& sink) { return sink.postKeyPress(letterQ()); }},
    {"Quit", SDL_QUIT, [](SdlEventSink& sink) { return sink.postQuit(); }},
    {"ButtonDown", SDL_JOYBUTTONDOWN,
     [](SdlEventSink& sink) { return sink.postJoystickButton(10, SDL_PRESSED); }},
    {"ButtonUp", SDL_JOYBUTTONUP,
     [](SdlEventSink& sink) { return sink.postJoystickButton(10, SDL_RELEASED); }},
};

class SdlEventSinkPosts : public testing::TestWithParam<PostCase> {
protected:
    HeadlessVideo video;
    SdlEventSink sink;
};

TEST_P(SdlEventSinkPosts, ReachesTheQueue)
{
    EXPECT_TRUE(GetParam().post(sink));
    EXPECT_EQ(takeQueuedEvents().size(), 1u);
}

TEST_P(SdlEventSinkPosts, DisabledTypeIsNotPosted)
{
    // Only this case's type is ignored, so the post must answer false and leave the queue empty.
    SDL_EventState(GetParam().eventType, SDL_IGNORE);
    EXPECT_FALSE(GetParam().post(sink));
    EXPECT_TRUE(takeQueuedEvents().empty());
}

// As an SDL event filter, returning 0 drops every event.
int refuseEverything(const SDL_Event*)
{
    return 0;
}

TEST_P(SdlEventSinkPosts, FilteredEventIsNotPosted)
{
    SDL_SetEventFilter(refuseEverything);
    EXPECT_FALSE(GetParam().post(sink));
    // The filter is removed before the queue is checked, so it does not outlive this test.
    SDL_SetEventFilter(nullptr);
    EXPECT_TRUE(takeQueuedEvents().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Device, SdlEventSinkPosts, testing::ValuesIn(posts),
    [](const testing::TestParamInfo<PostCase>& info) { return std::string(info.param.name); });

TEST(SdlEventSink, HeldKeyStaysPressedWithoutModifiers)
{
    HeadlessVideo video;
    SdlEventSink sink;
    // Shift is set first, so the test shows that holdKey clears modifiers instead of merely
    // finding none.
    SDL_SetModState(KMOD_LSHIFT);
    sink.holdKey(SDLK_q);
    EXPECT_EQ(SDL_GetKeyState(nullptr)[SDLK_q], SDL_PRESSED);
    EXPECT_EQ(SDL_GetModState(), KMOD_NONE);
}

}  // namespace
