farkli_sayilar = set()
for i in range(2):
    satir = input("Sayıları boşlukla yazın: ")
    sayilar = satir.split()
    farkli_sayilar.add(sayilar)
print("Farklı sayılar:", farkli_sayilar)
