adet = input("Kaç öğrenci var? ")
toplam = 0
for i in range(adet):
    notu = int(input(f"{i + 1}. öğrencinin notu: "))
    toplam += notu
print("Sınıf ortalaması:", toplam / int(adet))
