def ortalama_hesapla(toplam, adet):
    return toplam / adet


toplam = 0
adet = 0
puan = int(input("Not girin (bitirmek için -1): "))
while puan != -1:
    toplam = toplam + puan
    adet = adet + 1
    puan = int(input("Not girin (bitirmek için -1): "))

ortalama = ortalama_hesapla(toplam, adet)
print("Girilen not sayısı:", adet)
print("Ortalama:", ortalama)
