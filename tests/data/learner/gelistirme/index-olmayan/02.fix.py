cumle = "Ben Python, Java ve C öğreniyorum"
kelimeler = cumle.split()
print("Kelime sayısı:", len(kelimeler))
yer = kelimeler.index("Python,")
print("Python", yer + 1, ". sırada geçiyor.")
onceki = kelimeler[yer - 1]
print("Ondan önceki kelime:", onceki)
if "Java" in cumle:
    print("Cümlede Java da var.")
