butce = float(input("Aylık bütçe: "))
harcama = float(input("Toplam harcama: "))
kalan = butce - harcama
if kalan < 0:
    print("Bütçeyi", -kalan, "TL aştınız!")
else:
    print("Kalan para:", kalan)
