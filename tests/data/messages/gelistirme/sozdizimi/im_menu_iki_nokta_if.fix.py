print("1) Alan hesapla")
print("2) Çevre hesapla")
secim = input("Seçim: ")
kenar = float(input("Karenin kenarı: "))
if secim == "1":
    print("Alan:", kenar * kenar)
elif secim == "2":
    print("Çevre:", 4 * kenar)
else:
    print("Hatalı seçim")
