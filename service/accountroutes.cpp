// The account area: sign-in, sign-up, user information and the learner's institution.
#include "namerules.h"
#include "servicecontext.h"

namespace {

using json = ServiceContext::json;

} // namespace

// The handlers keep ctx by reference, so it must outlive the server. Sign-up hands out no token: a
// new account has to go through login, whose token the later routes then ask for.
void registerAccountRoutes(httplib::Server &server, ServiceContext &ctx)
{
    ctx.post(server, "login", [&ctx](const httplib::Request &req, httplib::Response &res) {
        const std::string typedEmail = ServiceContext::field(req, "email");
        const std::string password = ServiceContext::field(req, "password");
        std::string email, why;
        // Tests the key made from the address, not the typed text, so input that reduces to an
        // empty key counts as missing. The password is taken as typed: one made of blanks passes
        // here.
        if (NameRules::emailKey(typedEmail).empty() || password.empty()) {
            ServiceContext::refuse(res, "E-posta adresi ve şifre gereklidir.");
            return;
        }
        // From here on only the form written to email is used, so the throttle and the store see
        // the same address however it was typed.
        if (!NameRules::email(typedEmail, email, why)) {
            ServiceContext::refuse(res, why);
            return;
        }
        // Asked before the password is checked: during a wait even the right password gets 429,
        // and that try is not counted as a failure. A wait of 30 sends Retry-After: 30.
        const int wait = ctx.throttle.waitSeconds(email, req.remote_addr);
        if (wait > 0) {
            res.set_header("Retry-After", std::to_string(wait));
            ServiceContext::refuse(res, SignInThrottle::refusal(wait), 429);
            return;
        }
        const auto user = ctx.store.checkPassword(email, password);
        // One text covers every empty result, so the reply does not tell whether the address or
        // the password was wrong.
        if (!user) {
            ctx.throttle.failed(email, req.remote_addr);
            ServiceContext::refuse(res, "E-posta adresi ya da şifre hatalı.", 401);
            return;
        }
        // Must name the same address and remote pair as waitSeconds and failed, or the success
        // would be noted against another entry.
        ctx.throttle.succeeded(email, req.remote_addr);
        ServiceContext::workedFor(user->id);
        ServiceContext::ok(res, {{"token", ctx.store.issueToken(user->id)}, {"user_fullname", user->fullName}});
    });

    ctx.post(server, "signup", [&ctx](const httplib::Request &req, httplib::Response &res) {
        const std::string group = ServiceContext::field(req, "group");
        const std::string typedName = ServiceContext::field(req, "user_fullname");
        const std::string typedEmail = ServiceContext::field(req, "email");
        const std::string password = ServiceContext::field(req, "password");
        // A name of three blanks gives npos and is refused as missing. Only the space character
        // counts here; a lone tab goes on to NameRules::fullName.
        if (NameRules::emailKey(typedEmail).empty() || password.empty()
            || typedName.find_first_not_of(' ') == std::string::npos) {
            ServiceContext::refuse(res, "Ad, e-posta adresi ve şifre gereklidir.");
            return;
        }
        std::string fullName, email, why;
        // The name is judged first and a failure stops there, so why holds the reason of the first
        // rule broken.
        if (!NameRules::fullName(typedName, fullName, why) || !NameRules::email(typedEmail, email, why)) {
            ServiceContext::refuse(res, why);
            return;
        }
        // Login has no such test, so an account name without an @ can still sign in but cannot be
        // created here.
        if (email.find('@') == std::string::npos) {
            ServiceContext::refuse(res, "Geçerli bir e-posta adresi giriniz.");
            return;
        }
        const std::string kind = group.empty() ? "student" : group;
        const auto id = ctx.store.addUser(email, fullName, password, kind);
        // No lookup comes before the insert; the empty result of addUser is itself the sign of a
        // taken address.
        if (!id) {
            ServiceContext::refuse(res, "Bu e-posta adresiyle kayıtlı bir hesap zaten var.", 409);
            return;
        }
        ServiceContext::workedFor(*id);
        // Runs after addUser because the exams are laid out for the new id. An empty group became
        // "student" above, so it gets them too.
        if (ctx.demoExamsForAll && kind == "student")
            layOutDemoExams(ctx.store, *id);
        ServiceContext::ok(res, {{"message", "Hesabınız oluşturuldu. E-posta adresiniz ve şifrenizle oturum "
                                             "açabilirsiniz."}});
    });

    // Sign-out: the token of the request is revoked at once (a token copied from a shared
    // computer would otherwise stay valid for its whole lifetime). Other tokens of the account
    // stay valid.
    ctx.post(server, "logout", [&ctx](const httplib::Request &req, httplib::Response &res) {
        // An empty user ends the handler without a word: the answer to a refused request is left
        // to authorize, which is given res for it.
        const auto user = ctx.authorize(req, res);
        if (!user)
            return;
        ctx.store.revokeToken(ServiceContext::bearer(req));
        ServiceContext::ok(res, {{"message", "Oturumunuz kapatıldı."}});
    });

    ctx.post(server, "info", [&ctx](const httplib::Request &req, httplib::Response &res) {
        const auto user = ctx.authorize(req, res);
        if (!user)
            return;
        ServiceContext::ok(res, {{"user_fullname", user->fullName}, {"email", user->email}});
    });

    ctx.post(server, "institution/student/info", [&ctx](const httplib::Request &req, httplib::Response &res) {
        const auto user = ctx.authorize(req, res);
        if (!user)
            return;
        if (!user->institutionId) {
            ServiceContext::refuse(res, "Kullanıcının kayıtlı olduğu bir kurum bulunamadı.", 404);
            return;
        }
        // An institution whose name is not found still answers, with an empty name beside its id.
        json data = {{"institution_id", *user->institutionId},
                     {"institution_name", ctx.store.institutionName(*user->institutionId).value_or("")}};
        if (user->teacherId) {
            data["teacher_id"] = *user->teacherId;
            data["teacher_name"] = ctx.store.teacherName(*user->teacherId).value_or("");
        } else {
            // Without a teacher the id is sent as null and teacher_name is left out, so a reader
            // must look at teacher_id first.
            data["teacher_id"] = nullptr;
        }
        ServiceContext::ok(res, {{"data", data}});
    });
}
