def ilk_cift(sayilar):
    for x in sayilar:
        if x % 2 == 0:
            return x
    return None

girdi = input("Sayıları boşlukla ayırarak girin: ")
liste = [int(p) for p in girdi.split()]
sonuc = ilk_cift(liste)
if sonuc is None:
    print("Hiç çift sayı yok.")
else:
    print(f"İlk çift sayı: {sonuc}")
