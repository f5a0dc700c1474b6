#include "publish/dialog/NetworkHttpClient.h"

#include "base/ProgramVersion.h"
#include "publish/dialog/RawServer.h"
#include "publish/dialog/UploadDialogTest.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

class NetworkHttpClientTest : public testing::Test
{
protected:
    // Posts and waits for the answer.
    HttpAnswer post(const QString& url, const QByteArray& body = "the body")
    {
        std::optional<HttpAnswer> received;
        client.post(url, "multipart/form-data, boundary=AaB03x", body,
                    [&received](const HttpAnswer& answer) { received = answer; });
        EXPECT_FALSE(received.has_value()) << "answered before post returned";
        EXPECT_TRUE(waitUntil([&received] { return received.has_value(); }));
        return received.value_or(HttpAnswer());
    }
    QString listUrl() const { return server.address() + "admin/list.php"_L1; }
    // Time for a request that should not come.
    static void linger() { QTest::qWait(300); }

    RawServer server;
    RecordingErrors errors;
    NetworkHttpClient client{errors};
};

TEST_F(NetworkHttpClientTest, TheRequestCarriesItsHeaderAndBodyUnchanged)
{
    QByteArray body;
    for (int i = 0; i < 3000000; ++i) {
        body.append(static_cast<char>(i * 7 + i / 256));
    }
    const HttpAnswer answer = post(listUrl(), body);
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.body, "1.2.0|");
    EXPECT_FALSE(answer.failure.has_value());
    ASSERT_EQ(server.requests.size(), 1U);
    const RawServer::Request& request = server.requests[0];
    EXPECT_EQ(request.line, "POST /admin/list.php HTTP/1.1");
    EXPECT_TRUE(request.headers.contains("Content-Type: multipart/form-data, boundary=AaB03x\r\n"))
        << request.headers.toStdString();
    EXPECT_EQ(request.header("Content-Length"), "3000000");
    EXPECT_EQ(request.header("User-Agent"), "Tarnwick/" + programVersion().toLatin1());
    EXPECT_EQ(request.header("Accept-Encoding"), "identity");
    EXPECT_EQ(request.header("Expect"), "") << "the body would wait";
    EXPECT_TRUE(request.body == body);
}

TEST_F(NetworkHttpClientTest, EveryStatusIsAnAnswerWithItsBody)
{
    for (const int status : {200, 201, 204, 301, 302, 303, 307, 308, 400, 401, 403, 404,
                             405, 407, 409, 410, 418, 429, 500, 501, 502, 503, 504, 599}) {
        SCOPED_TRACE(status);
        server.requests.clear();
        const QByteArray text = status == 204 ? QByteArray() : "text of " + QByteArray::number(status);
        server.handler = [status, text](QTcpSocket& socket, const RawServer::Request&) {
            sendAnswer(socket, status, text, "Location: /elsewhere\r\n");
        };
        const HttpAnswer answer = post(listUrl());
        EXPECT_FALSE(answer.failure.has_value());
        EXPECT_EQ(answer.status, status);
        EXPECT_EQ(answer.body, text);
        EXPECT_EQ(server.requests.size(), 1U) << "a redirect is followed or a request repeated";
    }
}

TEST_F(NetworkHttpClientTest, AChallengeIsNotAnsweredWithTheAddressesCredentials)
{
    server.handler = [](QTcpSocket& socket, const RawServer::Request&) {
        sendAnswer(socket, 401, "who?", "WWW-Authenticate: Basic realm=\"shop\"\r\n");
    };
    const HttpAnswer answer = post(u"http://anna:secret@127.0.0.1:%1/admin/list.php"_s.arg(server.port()));
    EXPECT_EQ(answer.status, 401);
    EXPECT_EQ(answer.body, "who?");
    linger();
    ASSERT_EQ(server.requests.size(), 1U);
    EXPECT_EQ(server.requests[0].header("Authorization"), "");
}

TEST_F(NetworkHttpClientTest, NoCookieGoesFromOneRequestToTheNext)
{
    server.handler = [](QTcpSocket& socket, const RawServer::Request&) {
        sendAnswer(socket, 200, "x", "Set-Cookie: a=b; Path=/\r\nCache-Control: max-age=1000\r\n");
    };
    post(listUrl());
    post(listUrl());
    ASSERT_EQ(server.requests.size(), 2U); // and nothing is answered from a cache
    EXPECT_EQ(server.requests[1].header("Cookie"), "");
}

TEST_F(NetworkHttpClientTest, EveryRequestHasAConnectionOfItsOwn)
{
    server.handler = [](QTcpSocket& socket, const RawServer::Request&) {
        socket.write("HTTP/1.1 200 OK\r\nContent-Length: 6\r\nConnection: Keep-Alive\r\n\r\n1.2.0|");
    };
    EXPECT_EQ(post(listUrl()).body, "1.2.0|");
    EXPECT_EQ(post(listUrl()).body, "1.2.0|");
    EXPECT_EQ(server.requests.size(), 2U);
    EXPECT_EQ(server.startedRequests, 2);
}

TEST_F(NetworkHttpClientTest, AConnectionThatDropsAfterTheRequestIsAFailureAndTheRequestIsNotSentAgain)
{
    server.handler = [](QTcpSocket& socket, const RawServer::Request&) { socket.abort(); };
    const HttpAnswer answer = post(listUrl());
    ASSERT_TRUE(answer.failure.has_value());
    EXPECT_NE(answer.failure->ErrorNumber, 0);
    EXPECT_FALSE(answer.failure->ErrorDescription.isEmpty());
    linger();
    EXPECT_EQ(server.requests.size(), 1U);
    EXPECT_EQ(server.startedRequests, 1);
}

TEST_F(NetworkHttpClientTest, AConnectionThatClosesPolitelyWithoutAnAnswerIsAFailureToo)
{
    server.handler = [](QTcpSocket& socket, const RawServer::Request&) { socket.disconnectFromHost(); };
    EXPECT_TRUE(post(listUrl()).failure.has_value());
    linger();
    EXPECT_EQ(server.startedRequests, 1);
}

TEST_F(NetworkHttpClientTest, AConnectionThatDropsAmidTheBodyIsAFailureAndTheRequestIsNotSentAgain)
{
    server.dropAfter = 100000;
    EXPECT_TRUE(post(listUrl(), QByteArray(20000000, 'x')).failure.has_value());
    linger();
    EXPECT_EQ(server.startedRequests, 1);
    EXPECT_TRUE(server.requests.empty());
}

TEST_F(NetworkHttpClientTest, AnAnswerThatIsCutOffIsAFailure)
{
    for (const int status : {200, 404}) {
        SCOPED_TRACE(status);
        server.handler = [status](QTcpSocket& socket, const RawServer::Request&) {
            socket.write("HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Length: 100\r\n\r\n1.2.0|cup.png");
            socket.disconnectFromHost();
        };
        EXPECT_TRUE(post(listUrl()).failure.has_value());
    }
    linger();
    EXPECT_EQ(server.startedRequests, 2);
}

TEST_F(NetworkHttpClientTest, AnAnswerThatIsNoHttpIsAFailure)
{
    server.handler = [](QTcpSocket& socket, const RawServer::Request&) {
        socket.write("1.2.0|cup.png|1|x\r\n\r\n");
        socket.disconnectFromHost();
    };
    EXPECT_TRUE(post(listUrl()).failure.has_value());
    linger();
    EXPECT_EQ(server.startedRequests, 1);
}

TEST_F(NetworkHttpClientTest, AnAnswerInChunksIsPutTogether)
{
    server.handler = [](QTcpSocket& socket, const RawServer::Request&) {
        socket.write("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n6\r\n1.2.0|\r\n3\r\nabc\r\n0\r\n\r\n");
        socket.disconnectFromHost();
    };
    EXPECT_EQ(post(listUrl()).body, "1.2.0|abc");
}

TEST_F(NetworkHttpClientTest, AnAnswerWithoutALengthEndsWithItsConnection)
{
    server.handler = [](QTcpSocket& socket, const RawServer::Request&) {
        socket.write("HTTP/1.0 200 OK\r\n\r\n1.2.0|");
        socket.disconnectFromHost();
    };
    for (int i = 0; i < 50; ++i) { // how quickly the closing follows the answer is up to chance
        const HttpAnswer answer = post(listUrl());
        EXPECT_FALSE(answer.failure.has_value());
        EXPECT_EQ(answer.status, 200);
        EXPECT_EQ(answer.body, "1.2.0|");
    }
    EXPECT_EQ(server.startedRequests, 50);
}

TEST_F(NetworkHttpClientTest, ACutOffAnswerInChunksIsAFailure)
{
    server.handler = [](QTcpSocket& socket, const RawServer::Request&) {
        socket.write("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n6\r\n1.2.0|\r\n9\r\nabc");
        socket.disconnectFromHost();
    };
    for (int i = 0; i < 20; ++i) {
        EXPECT_TRUE(post(listUrl()).failure.has_value());
    }
    EXPECT_EQ(server.startedRequests, 20);
}

TEST_F(NetworkHttpClientTest, ARefusalThatComesAheadOfTheBodysEndCounts)
{
    QTcpServer impatient;
    ASSERT_TRUE(impatient.listen(QHostAddress::LocalHost));
    QObject::connect(&impatient, &QTcpServer::newConnection, &impatient, [&impatient] {
        QTcpSocket* socket = impatient.nextPendingConnection();
        socket->setReadBufferSize(1000); // it takes no more of the body
        socket->write("HTTP/1.1 413 Too large\r\nContent-Length: 3\r\nConnection: close\r\n\r\nbig");
    });
    const HttpAnswer answer =
        post(u"http://127.0.0.1:%1/admin/upload.php"_s.arg(impatient.serverPort()), QByteArray(50000000, 'x'));
    EXPECT_FALSE(answer.failure.has_value());
    EXPECT_EQ(answer.status, 413);
    EXPECT_EQ(answer.body, "big");
}

TEST_F(NetworkHttpClientTest, AnAnswerWithoutAnEndIsAFailure)
{
    server.handler = [](QTcpSocket& socket, const RawServer::Request&) {
        socket.write("HTTP/1.1 200 OK\r\n\r\n");
        QObject::connect(&socket, &QTcpSocket::bytesWritten, &socket, [&socket] {
            if (socket.bytesToWrite() < 1000000) {
                socket.write(QByteArray(1000000, 'x'));
            }
        });
    };
    const HttpAnswer answer = post(listUrl());
    ASSERT_TRUE(answer.failure.has_value());
    EXPECT_EQ(answer.failure->ErrorDescription, u"The answer is too long"_s);
    linger();
    EXPECT_EQ(server.startedRequests, 1);
}

TEST_F(NetworkHttpClientTest, AServerThatCannotBeReachedIsAFailure)
{
    const QString url = std::make_unique<RawServer>()->address(); // nobody listens there any more
    const HttpAnswer answer = post(url);
    ASSERT_TRUE(answer.failure.has_value());
    EXPECT_EQ(answer.failure->ErrorNumber, CURLE_COULDNT_CONNECT);
    EXPECT_FALSE(answer.failure->ErrorDescription.isEmpty());
}

TEST_F(NetworkHttpClientTest, AnAddressThatIsNoneIsAFailure)
{
    for (const QString& url :
         {u"http:///admin/list.php"_s, u"http://a b/admin/list.php"_s, u"http://%/x"_s, u"nowhere"_s, u""_s}) {
        const HttpAnswer answer = post(url);
        ASSERT_TRUE(answer.failure.has_value()) << url.toStdString();
        EXPECT_EQ(answer.failure->ErrorNumber, CURLE_URL_MALFORMAT) << url.toStdString();
    }
    // This is a URL whose server is named "https".
    EXPECT_TRUE(post(u"http://https://127.0.0.1:1/admin/list.php"_s).failure.has_value());
}

TEST_F(NetworkHttpClientTest, ABrokenOffRequestIsNeverAnswered)
{
    server.handler = [](QTcpSocket&, const RawServer::Request&) {};
    bool answered = false;
    client.post(listUrl(), "x/y", "body", [&answered](const HttpAnswer&) { answered = true; });
    ASSERT_TRUE(waitUntil([this] { return server.requests.size() == 1; }));
    client.cancel();
    client.cancel();
    linger();
    EXPECT_FALSE(answered);
    server.handler = shopWithFiles({});
    EXPECT_EQ(post(listUrl()).body, "1.2.0|");
}

TEST_F(NetworkHttpClientTest, TheNextRequestMayStartInsideOfAnAnswer)
{
    int answers = 0;
    HttpClient::Done next = [this, &answers, &next](const HttpAnswer&) {
        if (++answers < 20) {
            client.post(listUrl(), "x/y", "body", next);
        }
    };
    client.post(listUrl(), "x/y", "body", next);
    EXPECT_TRUE(waitUntil([&answers] { return answers == 20; }));
    EXPECT_EQ(server.requests.size(), 20U);
}

TEST_F(NetworkHttpClientTest, AnErrorRaisedByAnAnswerEndsTheProgramAndNotTheEventLoop)
{
    client.post(listUrl(), "x/y", "body", [](const HttpAnswer&) { throw RuntimeError(ErrorNumber::PathFileAccess); });
    EXPECT_TRUE(waitUntil([this] { return !errors.numbers.empty(); }));
    EXPECT_EQ(errors.numbers, std::vector<int>{75});
}

// What the system says about proxies, as long as it lives.
class ProxySetting
{
public:
    explicit ProxySetting(const QString& proxy) { qputenv("http_proxy", proxy.toLatin1()); }
    ProxySetting(const ProxySetting&) = delete;
    ProxySetting& operator=(const ProxySetting&) = delete;
    ~ProxySetting() { qunsetenv("http_proxy"); }
};

TEST_F(NetworkHttpClientTest, TheSystemsProxyIsUsed)
{
    const ProxySetting setting(server.address());
    EXPECT_EQ(post(u"http://shop.test/admin/list.php"_s).body, "1.2.0|");
    ASSERT_EQ(server.requests.size(), 1U);
    EXPECT_EQ(server.requests[0].line, "POST http://shop.test/admin/list.php HTTP/1.1");
    EXPECT_EQ(server.requests[0].header("Proxy-Authorization"), "");
}

TEST_F(NetworkHttpClientTest, TheSystemsProxyIsToldTheCredentialsThatTheSystemHasForIt)
{
    const ProxySetting setting(u"http://anna:secret@127.0.0.1:%1/"_s.arg(server.port()));
    EXPECT_EQ(post(u"http://shop.test/admin/list.php"_s).body, "1.2.0|");
    ASSERT_EQ(server.requests.size(), 1U);
    EXPECT_EQ(server.requests[0].header("Proxy-Authorization"), "Basic " + QByteArray("anna:secret").toBase64());
}

TEST_F(NetworkHttpClientTest, AProxysAddressMayHaveColons)
{
    QTcpServer proxy;
    const bool machineHasSuchAddresses = proxy.listen(QHostAddress::LocalHostIPv6);
    QObject::connect(&proxy, &QTcpServer::newConnection, &proxy, [&proxy] {
        QTcpSocket* socket = proxy.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
            socket->readAll();
            sendAnswer(*socket, 200, "1.2.0|");
        });
    });
    const ProxySetting setting(u"http://[::1]:%1"_s.arg(machineHasSuchAddresses ? proxy.serverPort() : 1));
    const HttpAnswer answer = post(u"http://shop.test/admin/list.php"_s);
    if (machineHasSuchAddresses) {
        EXPECT_EQ(answer.body, "1.2.0|");
    } else {
        // The address is understood all the same.
        EXPECT_EQ(answer.failure.value_or(TransferFailure()).ErrorNumber, CURLE_COULDNT_CONNECT);
    }
}

TEST_F(NetworkHttpClientTest, AProxyMayBeOneOfSocks)
{
    QTcpServer proxy;
    ASSERT_TRUE(proxy.listen(QHostAddress::LocalHost));
    QByteArray greeting;
    QObject::connect(&proxy, &QTcpServer::newConnection, &proxy, [&proxy, &greeting] {
        QTcpSocket* socket = proxy.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, &greeting] {
            greeting += socket->readAll();
            socket->abort();
        });
    });
    const ProxySetting setting(u"socks5://127.0.0.1:%1"_s.arg(proxy.serverPort()));
    EXPECT_TRUE(post(u"http://shop.test/admin/list.php"_s).failure.has_value());
    EXPECT_EQ(greeting.left(1), "\x05");
}

} // namespace
