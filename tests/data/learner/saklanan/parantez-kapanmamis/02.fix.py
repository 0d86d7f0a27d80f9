alisveris = []
urun_sayisi = 3

for i in range(urun_sayisi):
    urun = input("Ürün adı: ")
    alisveris.append(urun)

print("Alışveriş listeniz:")
for urun in alisveris:
    print("-", urun.capitalize())

print("Toplam", len(alisveris), "ürün yazdınız.")
