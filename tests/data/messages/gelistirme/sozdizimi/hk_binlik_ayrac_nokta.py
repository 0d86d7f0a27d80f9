# şehrin nüfusu
nufus = 1250000
artis = 0.02
print("Gelecek yılki nüfus:", int(1.250.000 * (1 + artis)))
print("Şimdiki nüfus:", nufus)
