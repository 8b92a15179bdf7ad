/*
 * Rebuilds a row of dots from its template, numbered from 1, then lights the dot whose number
 * equals the given page; a number without a dot lights none.
 */
#include "Presentation/Common/View/Pager.h"

namespace Vorlan::Presentation::Common::View {

VORLAN_COMPONENT(Pager);
VORLAN_COMPONENT(PagerGroup);

void PagerGroup::Initialize(int pageMax, int nowPage) {
  Object().DestroyChildren();
  for (int page = 1; page <= pageMax; ++page) pager_->Instantiate<Pager>(Object()).Initialize(page);
  SetPage(nowPage);
}

void PagerGroup::SetPage(int page) {
  for (Pager* pager : Object().GetComponentsInChildren<Pager>()) pager->SetOnImage(pager->Page() == page);
}

}  // namespace Vorlan::Presentation::Common::View
