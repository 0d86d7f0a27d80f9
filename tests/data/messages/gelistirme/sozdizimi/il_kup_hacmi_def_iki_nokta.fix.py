def kup_hacmi(kenar):
    return kenar ** 3

def kup_yuzey(kenar):
    return 6 * kenar ** 2

a = float(input("Küpün kenar uzunluğu: "))
print("Hacim:", kup_hacmi(a))
print("Yüzey alanı:", kup_yuzey(a))
