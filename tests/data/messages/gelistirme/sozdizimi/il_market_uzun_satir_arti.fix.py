elma = float(input("Elma tutarı: "))
ekmek = float(input("Ekmek tutarı: "))
sut = float(input("Süt tutarı: "))
toplam = (elma + ekmek +
    sut)
print("Toplam:", toplam, "TL")
print("Kredi kartı komisyonu (%2):", round(toplam * 0.02, 2), "TL")
