kelimeler = ["Merhaba", "Dünya"]
print(kelimeler.join(" "))
