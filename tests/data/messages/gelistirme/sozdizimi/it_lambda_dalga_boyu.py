hiz = 340
frekans = float(input("Frekans (Hz): "))
lambda = hiz / frekans
print("Dalga boyu:", lambda, "metre")
