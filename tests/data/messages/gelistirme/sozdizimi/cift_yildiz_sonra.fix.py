def f(ad, **secenek):
    return ad
print(f(ad=1))
