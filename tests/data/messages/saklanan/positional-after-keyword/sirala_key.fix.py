kelimeler = ["elma", "muz", "karpuz"]
print("Kelimeler:", kelimeler)
sirali = sorted(kelimeler, key=len)
print("Uzunluğa göre:", sirali)
