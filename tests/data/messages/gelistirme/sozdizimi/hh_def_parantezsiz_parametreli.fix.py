def kup_hacmi(kenar):
    return kenar ** 3

k = int(input("Küpün bir kenarı: "))
print("Hacim:", kup_hacmi(k))
