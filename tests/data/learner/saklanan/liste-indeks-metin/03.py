adlar = ["Ece", "Mert", "Selin", "Umut", "Ayla"]

print("Yoklama listesi:")
for ad in adlar:
    print("-", adlar[ad])

aranan = input("Aranacak öğrencinin adı: ")
if aranan in adlar:
    print(aranan, "listede var.")
else:
    print(aranan, "listede yok.")
