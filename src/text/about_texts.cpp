// aboutControlText: the About dialog's texts by control.
#include "text/about_texts.h"

#include "text/build_tool.h"
#include "text/text_catalogue.h"

namespace text {

// Picks a control's text from its source with one switch: the caller's title, a constant shared by
// both editions, a label of the edition, or the line built from this build's compiler data. The
// result is a string of its own, so the caller may keep it.
std::string aboutControlText(layout::AboutControl control, std::string_view title, int edition) {
    using layout::AboutControl;
    const AboutLabels& labels = aboutLabels(edition);
    switch (control) {
        case AboutControl::Logo:
            return {};
        case AboutControl::TitleText:
            return std::string(title);
        case AboutControl::CompanyLine:
            return kCompanyLine;
        case AboutControl::FirstCredit:
            return kFirstCredit;
        case AboutControl::SecondCredit:
            return kSecondCredit;
        case AboutControl::CreatedUsingLabel:
            return labels.createdUsing;
        case AboutControl::BuildToolLine:
            return buildToolLine(thisBuild());
        case AboutControl::CloseButton:
            return labels.closeButton;
    }
    // A value that matches no case gets an empty text, as the logo does.
    return {};
}

}  // namespace text
