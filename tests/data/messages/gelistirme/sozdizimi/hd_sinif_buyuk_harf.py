Class Öğrenci:
    def __init__(self, ad, not_):
        self.ad = ad
        self.not_ = not_

    def durum(self):
        if self.not_ >= 50:
            return "geçti"
        return "kaldı"

ö = Öğrenci(input("Ad: "), int(input("Not: ")))
print(ö.ad, ö.durum())
