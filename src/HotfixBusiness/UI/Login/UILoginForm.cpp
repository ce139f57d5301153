/*
 * Leads the player from a stored or generated account to a server connection. The account panel
 * stays hidden until the server list is back, whether that happened before the form opened or is
 * announced by an event later. The login click then connects at once under automatic login, or
 * else shows the server list, where a click stores the account and connects.
 */
#include "HotfixBusiness/UI/Login/UILoginForm.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/ClassRegistry.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RecyclingView.h"
#include "HotfixBusiness/Event/LoginEvents.h"
#include "HotfixBusiness/Net/LoginModule.h"
#include "HotfixBusiness/Net/ServerModule.h"
#include "HotfixFramework.Runtime/GameEntry.h"
#include "Main.Runtime/Services/SdkManagers.h"
#include "Main.Runtime/Services/TraceEventMgr.h"
#include "Main.Runtime/Settings/VantorSettingsUtils.h"
#include "Main.Runtime/UI/UIInitRootForm.h"
#include "Main.Runtime/Widgets/UIButtonSuper.h"

namespace Vantor {
namespace {

void StoreAccount(std::string account)
{
    GameEntry::Setting().SetString(LoginModule::kAccountKey, std::move(account));
    GameEntry::Setting().Save();
}

} // namespace

VANTOR_CLASS(UILoginForm);
VANTOR_CLASS(UILoadingSceneForm);

void UILoginForm::OnInit(const UserData& userData)
{
    UILocalForm::OnInit(userData);
    m_Btn_Login->onClick.Add(this, &UILoginForm::OnClickLogin);
    // The grid starts with no cells. InitServerList gives it the real count, and the callback then
    // fills a cell for an index.
    m_VGridV_Server->Init(0, [this](int index) { return OnGetItemByRowColumn(index); });
    TraceEventMgr::Instance().OnBeginGame();
    AttributionSdkMgr::Instance().SendOpenEvent();
}

void UILoginForm::OnOpen(const UserData& userData)
{
    UILocalForm::OnOpen(userData);
    m_Rect_Server->SetActive(false);
    m_Rect_Account->SetActive(false);
    if (VantorSettingsUtils::IsAutoLogin()) {
        m_Input_Account->GetNode().SetActive(false);
    }
    UIInitRootForm::Instance()->OnOpenLoadingForm(false);
    GameEntry::Event().Subscribe<RequestSeverListSuccessEventArgs>(this, &UILoginForm::InitServerList);
    // The list may have come back before the subscription above. Waiting for the event alone could
    // then leave the form without its account panel, so the state is also checked here.
    InitServerList();
}

void UILoginForm::OnClose(bool isShutdown, const UserData& userData)
{
    UILocalForm::OnClose(isShutdown, userData);
    m_VGridV_Server->SetCount(0);
}

void UILoginForm::InitServerList()
{
    if (const ServerModule& servers = ServerModule::Instance(); servers.IsServerListBack()) {
        m_VGridV_Server->SetCount(static_cast<int>(servers.serverList.size()));
        InitAccount();
    }
}

void UILoginForm::InitAccount()
{
    std::string account = GameEntry::Setting().GetString(LoginModule::kAccountKey);
    // Only automatic login makes up a guest account, and it is stored at once so that the next
    // start finds it again. Otherwise the field stays empty, and OnClickLogin ignores clicks until
    // it is filled.
    if (account.empty() && VantorSettingsUtils::IsAutoLogin()) {
        account = GenerateRandomGuestID();
        StoreAccount(account);
    }
    m_Input_Account->SetText(account);
    m_Rect_Account->SetActive(true);
    // Said once the frame that shows the button has been drawn: start-up is measured to here, and from here on a
    // click on the button logs in.
    const auto listener = std::make_shared<ListenerId>();
    *listener = App().On(FramePhase::EndOfFrame).Add(this, [listener] {
        // The id is known only after Add has returned, so the lambda reads it through the shared
        // pointer. Removing itself makes this a single message instead of one per frame.
        App().On(FramePhase::EndOfFrame).Remove(*listener);
        Log::Info("The login form is shown");
    });
}

std::string UILoginForm::GenerateRandomGuestID()
{
    constexpr int kHexDigits = 32;
    constexpr int kSuffixLimit = 99999;

    std::string id = "Guest";
    for (int i = 0; i < kHexDigits; ++i) {
        id += fmt::format("{:x}", Random::Range(0, 16));
    }
    // The word Guest, 32 random values in hex, the UTC ticks and a random number are joined
    // without separators.
    return fmt::format("{}{}{}", id, Time::UtcTicks(), Random::Range(0, kSuffixLimit));
}

Ref<RecyclingCell> UILoginForm::OnGetItemByRowColumn(int index)
{
    const std::vector<ServerInfo>& servers = ServerModule::Instance().serverList;
    // An index outside the list gets no cell, which keeps servers[index] below in range.
    if (index < 0 || index >= std::ssize(servers)) {
        return nullptr;
    }
    RecyclingCell& cell = m_VGridV_Server->NewCell("ItemServer");
    const Ref<Button> button = cell.GetNode().Find("btn")->Get<Button>();
    // A recycled cell can still carry the handler of the index it showed before. Without the
    // clear, one click would connect to both servers.
    button->onClick.Clear();
    button->onClick.Add(this, [this, index] { OnClickServer(index); });
    cell.GetNode().Find("txt")->Get<Label>()->SetText(servers[index].name);
    return cell;
}

void UILoginForm::OnClickLogin()
{
    if (m_Input_Account->Text().empty()) {
        return;
    }
    TraceEventMgr::Instance().OnLoginDot();
    TraceEventMgr::Instance().OnStartGameDot();
    if (VantorSettingsUtils::IsAutoLogin()) {
        ServerModule::Instance().ConnectServer();
    } else {
        m_Rect_Server->SetActive(true);
    }
    m_Rect_Account->SetActive(false);
}

void UILoginForm::OnClickServer(int index)
{
    // Without automatic login the account is saved here, so a name typed without choosing a server
    // is not remembered.
    StoreAccount(m_Input_Account->Text());
    ServerModule::Instance().ConnectServer(ServerModule::Instance().serverList.at(index));
    m_Rect_Server->SetActive(false);
}

} // namespace Vantor
