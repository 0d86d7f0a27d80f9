print("Yeni kart tanımlama")
pin = int(input("4 haneli PIN kodunuzu belirleyin: "))

if len(pin) != 4:
    print("PIN tam olarak 4 haneli olmalı!")
elif pin == "0000":
    print("Bu PIN çok kolay, başka bir tane seçin.")
else:
    print("PIN kaydedildi. PIN'iniz", len(pin), "haneli.")
