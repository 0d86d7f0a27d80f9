sayilar = []
for i in range(3):
    sayilar.append(int(input("Sayı girin: ")))
print("Girdiğiniz sayılar: " + ", ".join(sayilar))
print("Toplamları:", sum(sayilar))
