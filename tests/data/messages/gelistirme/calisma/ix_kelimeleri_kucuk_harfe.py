kelimeler = input("Bir cümle yazın: ").split()
kelimeler = kelimeler.lower()
aranan = "python"
if aranan in kelimeler:
    print("Cümlede 'python' kelimesi geçiyor.")
else:
    print("Cümlede 'python' yok.")
print("Kelime sayısı:", len(kelimeler))
