def f(**secenek, ad):
    return ad
print(f(ad=1))
