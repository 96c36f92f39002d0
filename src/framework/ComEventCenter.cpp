/*
 * Holds the parts of the event bus that need no template: the one listener table, readable type
 * names and the throwers of its error messages. Add and remove mismatches name both the current
 * and the offered signature.
 */
#include "framework/ComEventCenter.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

using namespace qm;

namespace eventbus {
std::string DemangledTypeName(const std::type_info& t) {
  int status = 0;
  // __cxa_demangle allocates with malloc, hence std::free as the deleter. If it fails, the raw
  // type name is used.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(t.name(), nullptr, nullptr, &status), std::free);
  std::string s = status == 0 && name ? name.get() : t.name();
  // The search resumes at the same position, because erasing moves the following text there.
  for (auto pos = s.find("qm::"); pos != std::string::npos; pos = s.find("qm::", pos)) s.erase(pos, 4);
  return s;
}
}  // namespace eventbus

ComEventCenter::EventTable& ComEventCenter::Table() {
  // Built on first use, so it is ready even for a caller that runs during static initialization.
  static EventTable table;
  return table;
}

void ComEventCenter::ThrowAddError(ComEventTypeEnum e, const std::string& current, const std::string& offered) {
  throw ComEventException("尝试为事件" + ToString(e) + "添加不同类型的委托，当前事件所对应的委托是" + current +
                          "，要添加的委托类型为" + offered);
}

void ComEventCenter::ThrowNoEntry(ComEventTypeEnum e) {
  throw ComEventException("移除监听错误：没有事件码" + ToString(e));
}

void ComEventCenter::ThrowNoChain(ComEventTypeEnum e) {
  throw ComEventException("移除监听错误：事件" + ToString(e) + "没有对应的委托");
}

void ComEventCenter::ThrowRemoveTypeError(ComEventTypeEnum e, const std::string& current,
                                          const std::string& offered) {
  throw ComEventException("移除监听错误：尝试为事件" + ToString(e) + "移除不同类型的委托，当前委托类型为" + current +
                          "，要移除的委托类型为" + offered);
}

void ComEventCenter::ThrowBroadcastError(ComEventTypeEnum e) {
  throw ComEventException("广播事件错误：事件" + ToString(e) + "对应委托具有不同的类型");
}
