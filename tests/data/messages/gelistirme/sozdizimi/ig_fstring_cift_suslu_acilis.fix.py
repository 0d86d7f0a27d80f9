sayilar = []
while len(sayilar) < 3:
    girdi = input("Bir sayı girin: ")
    if girdi.isdigit():
        sayilar.append(int(girdi))
    else:
        print("Sadece pozitif tam sayı girin.")
print(f"Girdiğiniz sayılar: {sayilar}")
print(f"En büyüğü: {max(sayilar)}")
