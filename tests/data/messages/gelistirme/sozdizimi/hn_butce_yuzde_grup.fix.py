butce = float(input("Aylık bütçe: "))
harcama = float(input("Harcanan: "))
kalan_yuzde = (butce - harcama) / butce * 100
print("Bütçe:", butce, "TL")
print("Harcanan:", harcama, "TL")
print("Kalan: %" + str(round(kalan_yuzde)))
