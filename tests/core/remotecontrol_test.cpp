#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <unistd.h>

#include <thread>

#include "core/booksystem/libs/remotecontrol/base64.h"
#include "core/booksystem/libs/remotecontrol/remoter.h"
#include "core/booksystem/libs/remotecontrol/utilities.h"
#include "core/booksystem/sceneitems/games/direction/mazewithgravity.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/physics/physics.h"
#include "platform/widgets/textinput.h"
#include "support/apptest.h"

namespace lumka {
namespace {

using Protocol = Socket::Protocol;

/// The device's side, on the system's sockets alone.
class Phone {
public:
    Phone(Protocol protocol, int port)
        : udp_(protocol == Protocol::Udp), socket_(::socket(AF_INET, udp_ ? SOCK_DGRAM : SOCK_STREAM, 0)) {
        const sockaddr_in server{.sin_family = AF_INET,
                                 .sin_port = htons(static_cast<std::uint16_t>(port)),
                                 .sin_addr = {htonl(INADDR_LOOPBACK)}};
        const int on = 1;
        ::setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        EXPECT_EQ(::connect(socket_, reinterpret_cast<const sockaddr*>(&server), sizeof server), 0);
        if (udp_) say("cmd=hello");
    }
    ~Phone() { ::close(socket_); }

    void sendBytes(const std::string& bytes) const {
        EXPECT_EQ(::send(socket_, bytes.data(), bytes.size(), 0), std::ssize(bytes));
    }
    void say(const std::string& message) const { sendBytes(udp_ ? message : message + '\n'); }
    /// Adds what has arrived to `heard`, one message a line.
    void listen() {
        std::array<char, 65536> buffer{};
        for (ssize_t count; (count = ::recv(socket_, buffer.data(), buffer.size(), MSG_DONTWAIT)) > 0;) {
            heard.append(buffer.data(), static_cast<std::size_t>(count)).append(udp_ ? "\n" : "");
        }
    }

    std::string heard;

private:
    bool udp_;
    int socket_;
};

/// A socket on a free loopback port, and that port.
std::pair<int, int> bindToLoopback(int type) {
    const int socket = ::socket(AF_INET, type, 0);
    sockaddr_in local{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof local;
    ::bind(socket, reinterpret_cast<sockaddr*>(&local), length);
    ::getsockname(socket, reinterpret_cast<sockaddr*>(&local), &length);
    return {socket, ntohs(local.sin_port)};
}

/// A loopback port that nothing listens on.
int closedPort(int type) {
    const auto [socket, port] = bindToLoopback(type);
    ::close(socket);
    return port;
}

/// A UDP server on a thread of its own, since a client's handshake holds ours: it takes one datagram and gives its
/// answer, if it has one.
class Responder {
public:
    explicit Responder(std::optional<std::string> answer) {
        std::tie(socket_, port) = bindToLoopback(SOCK_DGRAM);
        thread_ = std::thread([this, answer = std::move(answer)] {
            pollfd watch{socket_, POLLIN, 0};
            sockaddr_in peer{};
            socklen_t length = sizeof peer;
            std::array<char, 64> buffer{};
            if (::poll(&watch, 1, 2000) <= 0 ||
                ::recvfrom(socket_, buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr*>(&peer), &length) < 0)
                return;
            if (answer)
                ::sendto(socket_, answer->data(), answer->size(), 0, reinterpret_cast<sockaddr*>(&peer), length);
        });
    }
    ~Responder() {
        thread_.join();
        ::close(socket_);
    }

    int port = 0;

private:
    int socket_ = -1;
    std::thread thread_;
};

class RemoteControl : public AppTest {
protected:
    void connect(Protocol protocol) {
        host.facts.isSimulator = true;
        boot();
        remoter = stage().own<Remoter>();
        ASSERT_TRUE(remoter->startService(protocol, 0));
        phone.emplace(protocol, remoter->port());
        hearUntil("cmd=screenInfo w=1280 h=800 orientation=landscapeRight\n");
    }
    void soon(const std::function<bool()>& done) {
        require([&] { return std::this_thread::sleep_for(1ms), done(); }, "the network", 2min);
    }
    /// Gives all that the phone has heard since the last call.
    std::string hearUntil(const std::string& ending) {
        soon([&] { return phone->listen(), phone->heard.ends_with(ending); });
        return std::exchange(phone->heard, {});
    }
    /// Returns once all that was sent before has been handled.
    void catchUp() {
        phone->say("cmd=tuner Volume=" + std::to_string(++echoes));
        soon([&] { return phone->listen(), remoter->getTunerVolume() == echoes; });
    }

    Ref<Remoter> remoter;
    std::optional<Phone> phone;
    int echoes = 0;
};

TEST_F(RemoteControl, APhoneTiltsTheMazesBallAndGetsAPictureOfIt) {
    for (const Protocol protocol : {Protocol::Tcp, Protocol::Udp}) {
        connect(protocol);
        openGame("sunset/maze");
        pressPlay();
        wait(2s);
        const Image& ball = *current<MazeWithGravity>()->pBall;
        const Vec2 atRest = ball.position();
        phone->say("cmd=accelerometer xGravity=-0.5 yGravity=-1 zGravity=nan");
        catchUp();
        wait(1s);
        EXPECT_EQ(physics().gravity(), (Vec2{9.8f, 4.9f})) << "the platform's own readings do not get through";
        EXPECT_GT(distance(ball.position(), atRest), 10);

        startRendering();
        phone->say("cmd=screenCap");
        const auto lines = split(hearUntil("f=EOF\n"), "\n");
        EXPECT_EQ(lines.front(), "fname=screen.jpg");
        EXPECT_EQ(lines.at(1).size(), 690u);
        std::string jpeg;
        for (std::size_t i = 1; i + 2 < lines.size(); ++i) jpeg += base64::decode(lines[i].substr(6));
        EXPECT_EQ(Bitmap::decode(jpeg).value_or(Bitmap{}).width, 1280);
    }
}

TEST_F(RemoteControl, TextFieldsOpenThePhonesKeyboardAndTakeItsText) {
    connect(Protocol::Tcp);
    std::string phases;
    const auto note = [&](const Command& input) { phases += input.text("phase") + ":" + input.text("text") + " "; };
    const auto first = remoter->textFields()
                           .createTextField(stage(), {.position = {10, 20.5f}, .text = "a\"\ncmd=bye"}, note)
                           .as<Label>();
    const auto second = remoter->textFields().createTextField(stage(), {.position = {10, 100}, .scale = 2}).as<Label>();

    phone->say("cmd=touch name=touch id=7 phase=began x=50 y=30");
    EXPECT_EQ(hearUntil("16\n"), "cmd=openInput text=\"a\" cmd=bye\" w=100 h=22 x=10 y=20.5 fontsize=16\n");
    phone->say("cmd=userInput phase=editing text='two words'");
    catchUp();
    EXPECT_EQ(first->text(), "two words");

    setKeyboardFocus(second.get());
    EXPECT_EQ(hearUntil("16\n"), "cmd=closeInput\ncmd=openInput text=\"\" w=200 h=44 x=10 y=100 fontsize=16\n");
    phone->say("cmd=userInput phase=ended text=late");
    phone->say("cmd=userInput phase=submitted text=done");
    hearUntil("cmd=closeInput\n");
    EXPECT_EQ(first->text() + " " + second->text(), "late done");
    EXPECT_EQ(phases, "editing:two words ended: ");

    EXPECT_FALSE(remoter->textFields().activateTextField(stage()));
    EXPECT_TRUE(remoter->textFields().activateTextField(*second));
    EXPECT_EQ(hearUntil("16\n"), "cmd=openInput text=\"done\" w=200 h=44 x=10 y=100 fontsize=16\n");

    tap(*first);
    first->removeSelf();
    hearUntil("cmd=closeInput\n");
}

TEST_F(RemoteControl, AForwardedTouchStaysWithTheNodeThatTookItUntilThatIsRemoved) {
    struct Grabber : Rect, TouchMethod {
        Grabber() : Rect({100, 100}) {}
        bool touch(const Touch& event) override { return takeFocus(event), true; }
    };
    connect(Protocol::Tcp);
    ASSERT_TRUE(remoter->startService()) << "a second start takes nothing over twice";
    phone.emplace(Protocol::Tcp, remoter->port());
    std::string heard;
    const auto grabber = stage().addAt<Grabber>({100, 100});
    grabber->onTouch([&](const Touch&) { return heard += 'g', true; });
    stage().onTouch([&](const Touch&) { return heard += 's', true; });
    for (const char* touch : {"id=a phase=began x=100", "id=a phase=moved x=900", "id=b phase=began x=100"}) {
        phone->say(std::string{"cmd=touch name=touch y=100 "} + touch);
    }
    catchUp();
    grabber->removeSelf();
    phone->say("cmd=touch name=touch y=100 id=a phase=moved x=100");
    catchUp();
    EXPECT_EQ(heard, "gss");

    input().post(SystemEvent::Exit);
    step();
    EXPECT_EQ(remoter->port(), 0);
    EXPECT_FALSE(input().focusReplacement);
}

TEST_F(RemoteControl, RandomTruncatedAndOverlongLinesDoNoHarm) {
    connect(Protocol::Tcp);
    openGame("sunset/maze");
    pressPlay();
    tap(*remoter->textFields().createTextField(stage(), {.position = {300, 300}}));
    const std::vector<std::string> lines{"cmd=touch name=touch phase=began id=1 x=1e38 y=-1e38",
                                         "cmd=accelerometer xGravity=1e38 yGravity=inf",
                                         "cmd=userInput phase=editing text=\"\xff\xc3 x\"",
                                         "cmd=showTouchPoint value=true",
                                         "cmd=heading a='",
                                         "fname=x",
                                         "fdata=QUJD",
                                         "f=EOF",
                                         "cmd=screenCap"};
    Random random(3);
    for (int i = 0; i < 4000; ++i) {
        std::string line = random.pick(lines);
        if (i % 2 == 0) line.resize(static_cast<std::size_t>(random.between(1, static_cast<int>(line.size()))));
        if (i % 3 == 0) random.pick(line) = static_cast<char>(random.between(0, 255));
        phone->say(line);
        if (i % 100 == 0) catchUp();
    }
    phone->sendBytes("cmd=tuner Frequency=1 ");
    for (int i = 0; i < 10; ++i) phone->sendBytes(std::string(20000, 'x')), step();
    phone->say(" cmd=tuner Frequency=2");
    wait(1s);
    EXPECT_EQ(remoter->getTunerFrequency(), std::nullopt) << "no piece of an overlong line counts";
    catchUp();
    phone.reset();
    soon([&] { return wasPrinted("**** client disconnected"); });
}

TEST_F(RemoteControl, OurOwnClientsSendFilesAndAPeerThatNeverReadsIsDropped) {
    const auto server = linenet::createTCPServer(stage());
    ASSERT_TRUE(server->startServer(0, true));
    EXPECT_FALSE(linenet::createTCPServer(stage())->startServer(server->port(), true)) << "the port is taken";
    const auto client = linenet::createTCPClient(stage());
    ASSERT_TRUE(client->connect({"127.0.0.1", server->port()}));
    std::string received;
    server->onFile = [&](const linenet::FileRecord& file) { received = file.cmd + ":" + file.data; };
    client->sendFile("resource/common/restart.png");
    soon([&] { return received == "file:" + files().read("resource/common/restart.png").value(); });
    client->close();
    soon([&] { return !server->getpeername(); });

    phone.emplace(Protocol::Tcp, server->port());
    soon([&] { return server->getpeername().has_value(); });
    soon([&] { return server->sendMsg(std::string(1 << 20, 'x')), !server->getpeername(); });

    const auto silent = linenet::createUDPServer(stage());
    ASSERT_TRUE(silent->startServer(0, true));
    EXPECT_FALSE(silent->sendMsg("x"));
    EXPECT_TRUE(wasPrinted("**** udp:sendMsg with no lastip!"));
    EXPECT_FALSE(linenet::createUDPClient(stage())->connect({"127.0.0.1", silent->port()}, 20ms));
}

TEST_F(RemoteControl, ClientsSayWhyTheyCannotConnectAndCloseOnlyOnce) {
    struct Case {
        std::optional<std::string> answer;
        bool listening;
        std::string error;
        std::string heard;
    };
    for (const auto& [answer, listening, error, heard] : std::vector<Case>{
             {{}, false, "Connection refused", ""},
             {{}, true, "Connection timed out", ""},
             {"hello", true, "linenet:Wrong server response: hello", ""},
             {"cmd=hello", true, "", ""},
             {"cmd=screenInfo w=1", true, "", "cmd=screenInfo w=1"},
         }) {
        std::optional<Responder> server;
        if (listening) server.emplace(answer);
        const auto client = linenet::createUDPClient(stage());
        std::string received;
        int closes = 0;
        client->onMsg = [&](const std::string& message) { received += message; };
        client->onClose = [&] { ++closes, client->close(); };
        const auto started = client->connect({"127.0.0.1", server ? server->port : closedPort(SOCK_DGRAM)}, 100ms);
        EXPECT_EQ(started.error.value_or(""), error) << answer.value_or("no answer");
        EXPECT_EQ(received, heard);
        client->close();
        client->close();
        EXPECT_EQ(closes, started ? 1 : 0);
    }

    EXPECT_EQ(linenet::tryConnectTCPServer({"127.0.0.1", closedPort(SOCK_STREAM)}).error, "Connection refused");
    const auto server = linenet::createTCPServer(stage());
    ASSERT_TRUE(server->startServer(0, false));
    std::string seen;
    server->onAccept = [&] { seen += "accept "; };
    server->onClose = [&] { seen += "close"; };
    EXPECT_FALSE(server->sendMsg("x")) << "no peer";
    EXPECT_TRUE(linenet::tryConnectTCPServer({"127.0.0.1", server->port()}));
    soon([&] { return step(), seen == "accept close"; });

    const auto client = linenet::createTCPClient(stage());
    int closes = 0;
    client->onClose = [&] { ++closes, client->close(); };
    ASSERT_TRUE(client->connect({"127.0.0.1", server->port()}));
    soon([&] { return step(), server->getpeername().has_value(); });
    EXPECT_TRUE(server->sendMsg("x"));
    server->endServer();
    soon([&] { return step(), closes > 0; });
    client->close();
    EXPECT_EQ(closes, 1);
}

TEST_F(RemoteControl, TheServiceSpeaksWhenAskedAndTheTunerFollowsThePhone) {
    struct Grabber : Rect, TouchMethod {
        Grabber() : Rect({100, 100}) {}
        bool touch(const Touch& event) override { return takeFocus(event), true; }
    };
    const auto outside = stage().own<Remoter>();
    outside->startTuner();
    outside->sendScreenInfo();
    EXPECT_EQ(outside->getTunerFrequency(), std::nullopt) << "a desktop has no tuner";
    outside->endTuner();

    connect(Protocol::Tcp);
    EXPECT_EQ(remoter->getTunerFrequency(), 0) << "nothing forwarded yet";
    remoter->startTuner();
    phone->say("cmd=tuner Frequency=440 Volume=x");
    soon([&] { return phone->listen(), remoter->getTunerFrequency() == 440; });
    EXPECT_EQ(remoter->getTunerVolume(), std::nullopt);
    remoter->endTuner();
    EXPECT_EQ(remoter->getTunerFrequency(), 440);

    remoter->sendScreenInfo();
    EXPECT_EQ(hearUntil("\n"), "cmd=screenInfo w=1280 h=800 orientation=landscapeRight\n");

    std::string heard;
    const auto grabber = stage().addAt<Grabber>({100, 100});
    grabber->onTouch([&](const Touch&) { return heard += 'g', true; });
    stage().onTouch([&](const Touch&) { return heard += 's', true; });
    phone->say("cmd=touch name=touch id=a phase=began x=100 y=100");
    catchUp();
    remoter->clearAllFakeFocus();
    EXPECT_TRUE(wasPrinted("**** clear fake foucs:"));
    phone->say("cmd=touch name=touch id=a phase=moved x=900 y=100");
    catchUp();
    EXPECT_EQ(heard, "s") << "the grabber's own touch method took the first, and the second goes past it";
}

TEST_F(RemoteControl, LabelsTakeTheirColoursAndDevicesHaveFieldsOfTheirOwn) {
    const auto label = createLable(stage(), {.position = {5, 6}}, {"51 102 153 255", "255 0 0 127.5"});
    const auto text = findAll<Text>(*label).front();
    const auto back = findAll<Rect>(*label).front();
    const auto colourOf = [&](bool ofText) { return ofText ? text->style().color : back->fill; };
    EXPECT_EQ(label->position(), (Vec2{5, 6}));
    for (const auto& [paint, ofText, colour] : std::vector<std::tuple<std::function<void()>, bool, Color>>{
             {[] {}, true, {51 / 255.f, 102 / 255.f, 153 / 255.f, 1}},
             {[] {}, false, {1, 0, 0, 0.5f}},
             {[&] { label->setTextColor("255 255 255"); }, true, {1, 1, 1, 0}},
             {[&] { label->setBKColor("x 255\t0  255"); }, false, {0, 1, 0, 1}},
         }) {
        paint();
        EXPECT_EQ(colourOf(ofText), colour);
    }
    label->setText("a");
    label->setText();
    EXPECT_EQ(text->text(), "");

    remoter = stage().own<Remoter>();
    const auto native = remoter->textFields().createTextField(stage(), {.size = {200, 40}, .text = "a"});
    ASSERT_TRUE(native.as<TextInput>()) << "outside the simulator a field is the platform's own";
    EXPECT_EQ(findAll<Text>(*native).front()->style().width, 200);
    for (const auto& [fontsize, halved] : std::map<float, float>{{16, 8}, {15, 7}}) {
        const auto half =
            stage().addAt<HalfSizeTextInput>({30, 40}, FieldOptions{.size = {200, 40}, .fontsize = fontsize});
        const TextStyle& style = findAll<Text>(*half).front()->style();
        EXPECT_EQ((std::tuple{style.width, style.height, style.fontSize}), (std::tuple{100, 20, halved}));
        EXPECT_EQ(half->position(), (Vec2{30, 40}));
        half->setPos({30, 40});
        EXPECT_EQ(half->position(), (Vec2{15, 20}));
    }
}

TEST_F(RemoteControl, NodesAreHitWithinTheirOwnSizeAndTellOfTheirRemoval) {
    const auto group = stage().addAt<Group>({100, 100});
    const auto box = group->addAt<Rect>({0, 0}, Size{20, 10});
    box->setScale(3);
    EXPECT_TRUE(isGroup(*group));
    EXPECT_FALSE(isGroup(*box));
    for (const auto& [point, visible, hitTestable, hit] : std::vector<std::tuple<Vec2, bool, bool, bool>>{
             {{9, 4}, true, false, true},
             {{10, 0}, true, false, false},
             {{0, -5}, true, false, false},
             {{20, 0}, true, false, false},
             {{0, 0}, false, false, false},
             {{0, 0}, false, true, true},
         }) {
        box->isVisible = visible;
        box->isHitTestable = hitTestable;
        EXPECT_EQ(isPointInObj(*box, point), hit) << point.x << "," << point.y;
    }

    std::string removed;
    extend_removeSelf(box, [&, boxNode = box.get()](Node& node) { removed += &node == boxNode ? "box " : "? "; });
    extend_removeSelf(group, [&](Node&) { removed += "group "; });
    group->removeSelf();
    EXPECT_EQ(removed, "group box ");
    EXPECT_THROW(extend_removeSelf(box, [](Node&) {}), std::logic_error);
}

TEST(RemoteMessages, TextsBecomeValuesAndRecordsTakeTheirDefaults) {
    for (const auto& [text, number, truth] : std::vector<std::tuple<std::string, std::optional<float>, bool>>{
             {"1", 1, true}, {"true", {}, true}, {" -2.5 ", -2.5f, false}, {"1e39", {}, false}, {"yes", {}, false}}) {
        EXPECT_EQ(fromstrbytype<float>(text), number) << text;
        EXPECT_EQ(fromstrbytype<bool>(text), truth) << text;
        EXPECT_EQ(toboolean(text), truth) << text;
        EXPECT_EQ(fromstrbytype<std::string>(text), text);
    }
    const Command given{{{"a", "held"}, {"b", "held"}}};
    const std::map<std::string, std::string> parsed{{"a", "held"}, {"b", "quoted"}, {"c", "bare"}};
    EXPECT_EQ(ParseArgs("a=bare b='quoted' c=bare", given).values, parsed);

    EXPECT_EQ(getTableFromStr("\t255  0\n7 x "), (std::vector<std::string>{"255", "0", "7", "x"}));
    EXPECT_EQ(getTableFromStr("1 x", fromstrbytype<float>), (std::vector<std::optional<float>>{1, {}}));
    EXPECT_TRUE(getTableFromStr(" ").empty());

    using List = std::vector<int>;
    using Record = std::map<std::string, List>;
    Record target{{"two", {5, 6}}, {"one", {5}}, {"none", {}}};
    addDefaultData(target, {{"two", {1, 2, 3}}, {"one", {1, 2, 3}}, {"none", {1}}, {"new", {4}}});
    EXPECT_EQ(target, (Record{{"two", {5, 6}}, {"one", {5, 2, 3}}, {"none", {1}}, {"new", {4}}}));
    std::map<std::string, std::map<std::string, bool>> nested{{"a", {{"x", false}}}};
    addDefaultData(nested, {{"a", {{"x", true}, {"y", true}}}});
    EXPECT_EQ(nested, (decltype(nested){{"a", {{"x", false}, {"y", true}}}})) << "false is a value, and stays";

    List list{1, 2, 1, 3};
    EXPECT_TRUE(table_removevalue(list, 1));
    EXPECT_FALSE(table_removevalue(list, 4));
    EXPECT_EQ(list, (List{2, 1, 3}));

    for (const auto& [degrees, turned] : std::map<float, Vec2>{{0, {2, 1}}, {90, {-1, 2}}, {-90, {1, -2}}}) {
        const Vec2 result = vect_rotate_by_xy({2, 1}, degrees);
        EXPECT_NEAR(result.x, turned.x, 1e-5f) << degrees;
        EXPECT_NEAR(result.y, turned.y, 1e-5f) << degrees;
    }
}

TEST(RemoteMessages, QuotedValuesBeatBareOnesAndAddressesAreSplit) {
    const std::map<std::string, std::string> expected{{"cmd", "x"}, {"a", "last b=c"}, {"b", "c\""}, {"n", "1"}};
    EXPECT_EQ(ParseArgs(R"(cmd = x a=bare a='first' a="last b=c" n=1>2 n=3)").values, expected);
    EXPECT_EQ(base64::encode("Lumk"), "THVtaw==");
    for (const auto& [url, port] : std::map<std::string, std::optional<int>>{
             {"https://h/a:1", 443}, {"h", 80}, {"ftp://h:21/", 21}, {"h:x", {}}}) {
        EXPECT_EQ(linenet::getAddrPortFromURL(url).host, "h");
        EXPECT_EQ(linenet::getAddrPortFromURL(url).port, port);
    }
}

}  // namespace
}  // namespace lumka
