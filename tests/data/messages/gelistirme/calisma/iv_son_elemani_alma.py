notlar = []
for i in range(3):
    notlar.append(int(input("Not girin: ")))
son_not = notlar[len(notlar)]
print("Son girilen not:", son_not)
