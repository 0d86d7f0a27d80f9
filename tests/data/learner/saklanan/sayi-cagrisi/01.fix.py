print("Dikdörtgen hesaplayıcı")
uzun = int(input("Uzun kenar (cm): "))
kisa = int(input("Kısa kenar (cm): "))

alan = uzun * kisa
cevre = 2 * (uzun + kisa)

print("Alan:", alan, "santimetrekare")
print("Çevre:", cevre, "cm")
if uzun == kisa:
    print("Bu aslında bir kare!")
