notlar = []
for i in range(3):
    puan = int(input("Sınav notu: "))
    notlar = notlar + puan
print("Notlar:", notlar)
print("En yüksek not:", max(notlar))
print("Ortalama:", sum(notlar) / len(notlar))
if min(notlar) < 50:
    print("Bir sınavdan kaldınız.")
