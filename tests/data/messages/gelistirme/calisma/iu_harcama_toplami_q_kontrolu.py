toplam = 0.0
while True:
    giris = input("Harcama tutarı (bitirmek için q): ")
    tutar = float(giris)
    if giris == "q":
        break
    toplam += tutar
print("Toplam harcama:", toplam)
