toplam = 0.0
while True:
    giris = input("Harcama tutarı (bitirmek için q): ")
    if giris == "q":
        break
    tutar = float(giris)
    toplam += tutar
print("Toplam harcama:", toplam)
