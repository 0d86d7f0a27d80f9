notlar = []
for i in range(3):
    puan = int(input("Bir not girin: "))
    notlar.append(puan)
toplam = 0
for n in notlar:
    toplam = toplam + n
print("Girilen notlar:", notlar)
print("Ortalama:", toplam / len(notlar))
