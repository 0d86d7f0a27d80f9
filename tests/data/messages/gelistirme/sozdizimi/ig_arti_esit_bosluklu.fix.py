toplam = 0
while True:
    girdi = input("Sayı (bitirmek için boş bırakın): ")
    if girdi == "":
        break
    try:
        sayi = int(girdi)
        toplam += sayi
    except ValueError:
        print("Bu sayı değil.")
print(f"Toplam = {toplam}")
