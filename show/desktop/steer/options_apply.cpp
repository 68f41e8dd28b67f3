#include "options_apply.h"

namespace Uoskeva {

void ApplyOptions(TShowSession& session, TViewModes& views, const TShowOptions& options) {
    views.SetScaleMode(options.Scale);
    session.ApplyOptions(options);
}

} // namespace Uoskeva
