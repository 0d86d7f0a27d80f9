kelimeler = ["kayak", "masa", "ece", "kitap", "radar"]
palindromlar = []
for kelime in kelimeler:
    if kelime == kelime[::-1]:
        palindromlar.append(kelime)
print("Palindromlar:", palindromlar)
print(len(palindromlar), "tane bulundu")
