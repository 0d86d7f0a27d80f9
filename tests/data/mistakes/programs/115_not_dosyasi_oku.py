with open("notlar.txt", "w", encoding="utf-8") as f:
    f.write("85\n72\n90\n64\n")
with open("notlar.txt", encoding="utf-8") as f:
    satirlar = f.readlines()
notlar = []
for satir in satirlar:
    notlar.append(int(satir))
print("Notlar:", notlar)
print("Ortalama:", sum(notlar) / len(notlar))
