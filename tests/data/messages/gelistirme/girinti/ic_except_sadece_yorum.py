sayilar = []
for i in range(3):
    deger = input("Sayı girin: ")
    try:
        sayilar.append(int(deger))
    except ValueError:
        # hatalı girişi atla
print("Geçerli sayılar:", sayilar)
print("Toplam:", sum(sayilar))
