/*
 * Runs short scripts of adds, removals and broadcasts against the static ComEventCenter and
 * compares what happened as one text. A Bus owns three Listeners that append to its log, and its
 * wrappers turn errors into text in that same log, so calls and errors keep their order. The event
 * table is shared by the whole process, so whatever one script leaves registered would reach the
 * next. For that reason the Bus records an undo for each add and runs them in its destructor,
 * while its listeners still exist. The last test applies the same log to Subscriptions, which does
 * that cleanup for its owner.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "framework/ComEventCenter.h"
#include "framework/Subscriptions.h"

using namespace qm;

namespace {

using E = ComEventTypeEnum;

// Listeners write what they receive into one log; errors the bus raises go there too, so
// each case is checked against one text.
struct Bus;

struct Listener {
  // Points back to the owning Bus, which passes its own address when it builds its listeners. A
  // copied Bus would hold listeners that still write into the first one's log.
  Bus* bus = nullptr;
  std::string tag;
  void Plain();
  void Flag(bool b);
  void Number(int v);
  void Text(const std::string& s);
  void Pair(int a, int b);
  void Place(int id, Entity* space);
  void Fail();
  void RemoveB();
  void Five(int, int, int, int, int);
  void Peek() const;
};

struct Bus {
  std::string log;
  Listener a{this, "a"}, b{this, "b"}, c{this, "c"};
  // One removal for each Add, in order of adding. Code that registers on ComEventCenter directly
  // has to push its own entry here, or remove the listener itself.
  std::vector<std::function<void()>> undo;

  template <class... A>
  void Add(E e, EventCallBack<A...> cb) {
    // The undo below is recorded even when this add was refused. Its removal then raises an error
    // as well, which the destructor swallows.
    Try([&] { ComEventCenter::AddListener(e, cb); });
    undo.push_back([e, cb] { ComEventCenter::RemoveListener(e, cb); });
  }
  template <class... A>
  void Remove(E e, EventCallBack<A...> cb) {
    Try([&] { ComEventCenter::RemoveListener(e, cb); });
  }
  template <class... A>
  void Send(E e, A&&... args) {
    // The arguments are captured by reference, which holds because Try runs the function before it
    // returns.
    Try([&] { ComEventCenter::Broadcast(e, std::forward<A>(args)...); });
  }
  void Try(const std::function<void()>& fn) {
    try {
      fn();
    } catch (const ComEventException& ex) {
      // Square brackets mark an error of the bus itself. Curly ones mark a runtime error that a
      // listener threw and the broadcast let through. Any other exception type leaves Try and
      // fails the test.
      log += std::string("[") + ex.what() + "]";
    } catch (const std::runtime_error& ex) {
      log += std::string("{") + ex.what() + "}";
    }
  }
  ~Bus() {
    // Scripts often remove a listener themselves, so an undo may find nothing and raise. That has
    // to be caught here, because an exception leaving a destructor ends the process.
    for (auto it = undo.rbegin(); it != undo.rend(); ++it) {
      try {
        (*it)();
      } catch (const ComEventException&) {
      }
    }
  }
};

void Listener::Plain() { bus->log += tag; }
void Listener::Flag(bool v) { bus->log += tag + (v ? "T" : "F"); }
void Listener::Number(int v) { bus->log += tag + std::to_string(v); }
void Listener::Text(const std::string& s) { bus->log += tag + "'" + s + "'"; }
void Listener::Pair(int x, int y) { bus->log += tag + std::to_string(x) + "," + std::to_string(y); }
// A null space is a legal argument and gets its own mark: id 4 with null on listener a logs
// "a4@null".
void Listener::Place(int id, Entity* space) { bus->log += tag + std::to_string(id) + (space ? "@" : "@null"); }
void Listener::Fail() {
  // Logged before the throw, so the text proves that the listener was reached.
  bus->log += tag + "!";
  throw std::runtime_error("listener failed");
}
void Listener::RemoveB() {
  bus->log += tag;
  // Goes straight to the bus from inside a broadcast. On the second broadcast b is already gone
  // while a and c keep the entry alive, so this removal matches nothing and raises no error.
  ComEventCenter::RemoveListener(E::FreshSpeed, EventCallBack(&bus->b, &Listener::Plain));
}
// Logs the sum, so 1 to 5 on listener c gives "c15".
void Listener::Five(int p, int q, int r, int s, int t) { bus->log += tag + std::to_string(p + q + r + s + t); }
void Listener::Peek() const { bus->log += tag + "?"; }

// A free function has no Bus to write to, so it counts here. The value outlives a case, which is
// why its user sets it to 0 first.
int freeCalls = 0;
void FreeHandler(int v) { freeCalls += v; }

struct Case {
  const char* name;
  std::function<void(Bus&)> run;
  std::string expected;
};

TEST(ComEventCenter, EdgeCases) {
  const std::vector<Case> cases = {
      {"broadcast without listeners does nothing, whatever the arguments",
       [](Bus& s) {
         // None of these events has an entry, so there is no signature to compare with and
         // differing argument lists pass in silence.
         s.Send(E::FreshDiamond);
         s.Send(E::FreshExp, 0.5f, true);
         s.Send(E::ShowTips, 42);
         s.Send(E::AddItemWithBox, std::string("x"), 1.5, false);
         s.Send(E::PetAdCallBack, 1, 2, 3, 4, 5);
       },
       ""},
    {"wrong argument types raise the broadcasting error and call nobody",
       [](Bus& s) {
         s.Add(E::AddItem, EventCallBack(&s.a, &Listener::Pair));
         // The listener takes two ints and types must match exactly: a missing argument, a bool or
         // a double in place of an int is refused, not converted. That gives four errors, and the
         // fifth send shows that the chain survived them.
         s.Send(E::AddItem, 1);
         s.Send(E::AddItem, 1, true);
         s.Send(E::AddItem, 1.0, 2);
         s.Send(E::AddItem);
         s.Send(E::AddItem, 3, 1);
       },
       "[广播事件错误：事件AddItem对应委托具有不同的类型][广播事件错误：事件AddItem对应委托具有不同的类型]"
       "[广播事件错误：事件AddItem对应委托具有不同的类型][广播事件错误：事件AddItem对应委托具有不同的类型]a3,1"},
      {"removing the only listener drops the entry",
       [](Bus& s) {
         s.Add(E::FreshCoins, EventCallBack(&s.a, &Listener::Plain));
         s.Send(E::FreshCoins);
         s.Remove(E::FreshCoins, EventCallBack(&s.a, &Listener::Plain));
         // The first removal emptied the chain and dropped the entry, so this one fails with the
         // error for an unknown event code, not with a silent miss.
         s.Remove(E::FreshCoins, EventCallBack(&s.a, &Listener::Plain));
         s.Send(E::FreshCoins);
         s.Send(E::FreshCoins, 7);  // no entry: even a wrong signature is dropped
       },
       "a[移除监听错误：没有事件码FreshCoins]"},
      {"removing a callback never added changes nothing",
       [](Bus& s) {
         s.Add(E::FreshIncome, EventCallBack(&s.a, &Listener::Plain));
         // A callback matches only when both target and method agree. With the right signature but
         // no match, removal does nothing and raises nothing.
         s.Remove(E::FreshIncome, EventCallBack(&s.b, &Listener::Plain));  // other target
         s.Remove(E::FreshIncome, EventCallBack(&s.a, &Listener::Fail));   // other method
         s.Send(E::FreshIncome);
       },
       "a"},
      {"the same target and method twice is called twice; one removal leaves one",
       [](Bus& s) {
         s.Add(E::setRedPoint, EventCallBack(&s.a, &Listener::Flag));
         s.Add(E::setRedPoint, EventCallBack(&s.b, &Listener::Flag));
         s.Add(E::setRedPoint, EventCallBack(&s.a, &Listener::Flag));
         s.Send(E::setRedPoint, true);
         // The chain is a, b, a. Taking the last copy leaves a, b and the log ends in "aFbF";
         // taking the first would have given "bFaF".
         s.Remove(E::setRedPoint, EventCallBack(&s.a, &Listener::Flag));  // the last copy goes
         s.Send(E::setRedPoint, false);
       },
       "aTbTaTaFbF"},
      {"a listener removing a later one does not stop it in this broadcast",
       [](Bus& s) {
         s.Add(E::FreshSpeed, EventCallBack(&s.a, &Listener::RemoveB));
         s.Add(E::FreshSpeed, EventCallBack(&s.b, &Listener::Plain));
         s.Add(E::FreshSpeed, EventCallBack(&s.c, &Listener::Plain));
         // A broadcast works through the chain as it stood at the start, so b still runs after a
         // removed it: "abc" now, "ac" next time.
         s.Send(E::FreshSpeed);
         s.log += "|";
         s.Send(E::FreshSpeed);
       },
       "abc|ac"},
      {"listeners added during a broadcast run from the next one",
       [](Bus& s) {
         s.Add(E::FreshTiLi, EventCallBack(&s.a, &Listener::Plain));
         s.Add(E::FreshBuyGun, EventCallBack(&s.b, &Listener::Plain));
         // b's broadcast adds c to its own event
         s.undo.push_back([&s] { ComEventCenter::RemoveListener(E::FreshBuyGun, EventCallBack(&s.c, &Listener::Plain)); });
         struct Adder {
           Bus* s;
           bool done = false;
           void Go() {
             // Adds c only once. Without this the second broadcast would register another c, and
             // the single undo above would leave one copy on the bus.
             if (std::exchange(done, true)) return;
             ComEventCenter::AddListener(E::FreshBuyGun, EventCallBack(&s->c, &Listener::Plain));
           }
         };
         // Static because the undo for its callback runs in the Bus destructor, after this lambda
         // has returned, and the callback refers to this object. The assignment below resets its
         // flag.
         static Adder adder;
         adder = Adder{&s};
         s.Add(E::FreshBuyGun, EventCallBack(&adder, &Adder::Go));
         s.Send(E::FreshBuyGun);
         s.log += "|";
         s.Send(E::FreshBuyGun);
       },
       "b|bc"},
      {"CunQianAdCallBack calls its listeners in the order they registered",
       [](Bus& s) {
         s.Add(E::CunQianAdCallBack, EventCallBack(&s.b, &Listener::Plain));
         s.Add(E::CunQianAdCallBack, EventCallBack(&s.a, &Listener::Plain));
         s.Send(E::CunQianAdCallBack);
       },
       "ba"},
      {"adding another signature raises the adding error and keeps the chain",
       [](Bus& s) {
         s.Add(E::AddItemNeedObj, EventCallBack(&s.a, &Listener::Place));
         s.Add(E::AddItemNeedObj, EventCallBack(&s.b, &Listener::Pair));
         // The cast gives the argument the type Entity*. A bare nullptr has a type of its own and
         // would not match the signature.
         s.Send(E::AddItemNeedObj, 4, static_cast<Entity*>(nullptr));
       },
       "[尝试为事件AddItemNeedObj添加不同类型的委托，当前事件所对应的委托是EventCallBack<int, Entity*>，"
       "要添加的委托类型为EventCallBack<int, int>]a4@null"},
      {"removing with another signature raises the removing-type error",
       [](Bus& s) {
         s.Add(E::Set3DItem, EventCallBack(&s.a, &Listener::Number));
         // A different signature is an error even though the target is registered, unlike an
         // unknown callback of the right signature, which is ignored.
         s.Remove(E::Set3DItem, EventCallBack(&s.a, &Listener::Flag));
         s.Send(E::Set3DItem, 12);
       },
       "[移除监听错误：尝试为事件Set3DItem移除不同类型的委托，当前委托类型为EventCallBack<int>，"
       "要移除的委托类型为EventCallBack<bool>]a12"},
      {"an entry without a chain: removal and broadcast raise, a real listener then fits",
       [](Bus& s) {
         // An empty callback makes an entry with no chain behind it. It bypasses Add, so no undo
         // covers it; the entry goes when the listener added below is removed.
         s.Try([] { ComEventCenter::AddListener(E::SuperRewardCallBack, EventCallBack<>()); });
         s.Remove(E::SuperRewardCallBack, EventCallBack(&s.a, &Listener::Plain));
         s.Send(E::SuperRewardCallBack);
         s.Add(E::SuperRewardCallBack, EventCallBack(&s.a, &Listener::Plain));
         s.Send(E::SuperRewardCallBack);
       },
       "[移除监听错误：事件SuperRewardCallBack没有对应的委托][广播事件错误：事件SuperRewardCallBack对应委托具有不同的类型]a"},
      {"a throwing listener stops the broadcast there and stays registered",
       [](Bus& s) {
         s.Add(E::ResetDrag, EventCallBack(&s.a, &Listener::Plain));
         s.Add(E::ResetDrag, EventCallBack(&s.b, &Listener::Fail));
         s.Add(E::ResetDrag, EventCallBack(&s.c, &Listener::Plain));
         // The exception passes through Broadcast, so c is not reached. The second send gives the
         // same text, which shows that b was not dropped for throwing.
         s.Send(E::ResetDrag);
         s.Send(E::ResetDrag);
       },
       "ab!{listener failed}ab!{listener failed}"},
      {"texts, const methods, five arguments",
       [](Bus& s) {
         s.Add(E::ShowTips, EventCallBack(&s.a, &Listener::Text));
         // A string literal reaches a listener that takes std::string, just as a std::string does
         // in the next send.
         s.Send(E::ShowTips, "金币不足");
         s.Send(E::ShowTips, std::string("ok"));
         s.Add(E::DefenseAdCallBack, EventCallBack(&s.b, &Listener::Peek));
         s.Send(E::DefenseAdCallBack);
         s.Remove(E::DefenseAdCallBack, EventCallBack(&s.b, &Listener::Peek));
         s.Send(E::DefenseAdCallBack);
         s.Add(E::JiLiGunAdCallBack, EventCallBack(&s.c, &Listener::Five));
         s.Send(E::JiLiGunAdCallBack, 1, 2, 3, 4, 5);
       },
       "a'金币不足'a'ok'b?c15"},
      {"free functions compare by function",
       [](Bus& s) {
         freeCalls = 0;
         s.Add(E::addRewardParPanel, EventCallBack(&FreeHandler));
         s.Send(E::addRewardParPanel, 1);
         // A newly built callback for the same function matches the registered one, so the second
         // send adds nothing and the count stays 1.
         s.Remove(E::addRewardParPanel, EventCallBack(&FreeHandler));
         s.Send(E::addRewardParPanel, 1);
         s.log += std::to_string(freeCalls);
       },
       "1"},
  };
  for (const auto& c : cases) {
    std::string log;
    {
      // The inner scope ends the Bus, and with it the registrations, before the next case starts.
      Bus bus;
      c.run(bus);
      log = bus.log;
    }
    EXPECT_EQ(log, c.expected) << c.name;
  }
  // Every case cleaned up after itself: the events are free again.
  Bus probe;
  // Each send uses a signature its case did not register. A leftover entry would therefore raise
  // an error and show in the log, even with no listener output.
  probe.Send(E::AddItem);
  probe.Send(E::FreshSpeed, 1);
  probe.Send(E::ResetDrag, true);
  EXPECT_EQ(probe.log, "");
}

TEST(ComEventCenter, CallbackEquality) {
  Bus s;
  // Has the same bus and tag as s.a, so only its address differs. Equality goes by identity of the
  // target, not by its contents.
  Listener other{&s, "a"};
  EXPECT_EQ(EventCallBack(&s.a, &Listener::Plain), EventCallBack(&s.a, &Listener::Plain));
  EXPECT_FALSE(EventCallBack(&s.a, &Listener::Plain) == EventCallBack(&other, &Listener::Plain));
  EXPECT_FALSE(EventCallBack(&s.a, &Listener::Plain) == EventCallBack(&s.a, &Listener::Fail));
  EXPECT_EQ(EventCallBack<>(), EventCallBack<>());
  EXPECT_FALSE(EventCallBack<>() == EventCallBack(&s.a, &Listener::Plain));
  EXPECT_EQ(EventCallBack<std::string>::SignatureName(), "EventCallBack<string>");
  EXPECT_EQ((EventCallBack<float, bool>::SignatureName()), "EventCallBack<float, bool>");
}

// An owner's subscriptions leave the bus with it: each listener it added is removed once,
// also when it clears twice or is destroyed, and a listener someone else added stays.
TEST(Subscriptions, RemoveWhatTheyAddedExactlyOnce) {
  Bus s;
  s.Add(E::FreshCoins, EventCallBack(&s.b, &Listener::Plain));
  s.Add(E::FreshCoins, EventCallBack(&s.a, &Listener::Plain));  // the same callback, added by another owner
  {
    Subscriptions subs;
    subs.Add(E::FreshCoins, &s.a, &Listener::Plain);
    subs.Add(E::FreshExp, &s.c, &Listener::Flag);
    EXPECT_FALSE(subs.empty());
    s.Send(E::FreshCoins);
    s.Send(E::FreshExp, true);
    // The chain is b, a, a, where the second a belongs to subs, followed by c on the other event.
    EXPECT_EQ(s.log, "baacT");
    subs.Clear();
    // The other owner's a equals the one subs had added, so a second removal would wrongly take
    // it. The "ba" below shows that it stayed.
    subs.Clear();
    EXPECT_TRUE(subs.empty());
    s.log.clear();
    s.Send(E::FreshCoins);
    s.Send(E::FreshExp, 7);  // its only listener gone: no chain is left, any signature is dropped
    EXPECT_EQ(s.log, "ba");
    subs.Add(E::FreshCoins, &s.c, &Listener::Plain);  // added again after a clear
    s.log.clear();
    s.Send(E::FreshCoins);
    EXPECT_EQ(s.log, "bac");
  }
  // The scope's end destroyed subs and took c off the bus, again without touching the two
  // listeners added through s.
  s.log.clear();
  s.Send(E::FreshCoins);
  EXPECT_EQ(s.log, "ba");
}

}  // namespace
