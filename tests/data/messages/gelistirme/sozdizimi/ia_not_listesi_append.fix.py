notlar = []
for i in range(3):
    notlar.append(int(input("Not girin: ")))
print("Notlarınız:", notlar)
print("En yüksek not:", max(notlar))
print("Ortalama:", sum(notlar) / len(notlar))
